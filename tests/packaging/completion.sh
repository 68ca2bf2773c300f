# The bash completion, run in bash as completion runs it: what it offers after each line
# typed so far, and that it offers the options that --help and the manual name.
source "$(dirname "$0")/lib.sh"
completion="$SOURCE_DIR/completion/rodededa.bash"
cd "$SCRATCH"
mkdir -p "boards/board one" boards/board2 boards/lord
touch boards/bulletins.txt

# offers WORD...: the words offered for the last WORD of "rodededa WORD...", one a line, in a
# bash that has only sourced the completion.
offers() {
  bash --norc --noprofile -c '
    source "$1" || exit 1
    shift
    COMP_WORDS=(rodededa "$@")
    COMP_CWORD=$#
    COMP_LINE="${COMP_WORDS[*]}"
    COMP_POINT=${#COMP_LINE}
    "$(complete -p rodededa | sed -n "s/^complete -F \([^ ]*\) rodededa$/\1/p")"
    ((${#COMPREPLY[@]} == 0)) || printf "%s\n" "${COMPREPLY[@]}" | LC_ALL=C sort' completion "$completion" "$@"
}

[ "$(bash --norc --noprofile -c 'source "$1" && complete -p rodededa' _ "$completion")" = \
  "complete -F _rodededa rodededa" ] || fail "complete -p rodededa"

# Each line typed (the last word is the one being completed, "" for a new one) and the
# offers, sorted, separated by blanks. bash splits "--export=c" into "--export", "=" and "c".
while IFS='|' read -r typed want; do
  eval "set -- $typed"
  got="$(offers "$@" | tr '\n' ' ')"
  [ "$got" = "$want" ] || fail "rodededa $typed: offered '$got', wanted '$want'"
done <<'CASES'
""|--check --directory --export --help --read-only --version -C -R -V -h /DEBUG 
--|--check --directory --export --help --read-only --version 
--e|--export 
-|--check --directory --export --help --read-only --version -C -R -V -h 
/|/DEBUG 
--export ""|csv json 
--export j|json 
--export csv ""|--directory -C 
--check ""|--directory -C 
-C boards ""|--check --export --read-only -R /DEBUG 
--directory boards --check ""|
-R ""|--directory -C /DEBUG 
/debug ""|--directory --read-only -C -R 
-C boards -R /DEBUG ""|
-h ""|
--version ""|
--hepl|
-C ""|boards 
-C boards/|boards/board one boards/board2 boards/lord 
--directory boards/board|boards/board one boards/board2 
-C boards/x|
--export =|csv json 
--export = c|csv 
--directory = boards/b|boards/board one boards/board2 
--export = csv ""|--directory -C 
CASES

# The completion, --help and the manual's OPTIONS name the same options, and the manual's
# EXAMPLES use no other.
offered="$(offers "" | tr '\n' ' ')"
helped="$("$BUILD_DIR/rodededa" --help | sed -n 's/^  *\([-/][^ ].*\)$/\1/p' | sed 's/  .*//' |
  grep -oE -- '--?[A-Za-z][A-Za-z-]*|/DEBUG' | LC_ALL=C sort -u | tr '\n' ' ')"
[ "$helped" = "$offered" ] || fail "--help lists '$helped', the completion offers '$offered'"
sed -n '/^\.SH OPTIONS/,/^\.SH /p' "$SOURCE_DIR/docs/rodededa.1" |
  sed 's/\\-/-/g; s/\\f[BIRP]//g' >"$SCRATCH/options"
for option in $offered; do
  grep -qE -- "^\.B[IR]*.*[ \"]$option([ \",]|$)" "$SCRATCH/options" ||
    fail "the manual's OPTIONS lack $option"
done
sed -n '/^\.SH EXAMPLES/,/^\.SH /p' "$SOURCE_DIR/docs/rodededa.1" | sed 's/\\-/-/g' |
  grep -E '^ *rodededa ' >"$SCRATCH/examples"
[ -s "$SCRATCH/examples" ] || fail "the manual's EXAMPLES run no rodededa"
for word in $(grep -oE -- ' (--?[A-Za-z][A-Za-z-]*|/[A-Z]+)( |$)' "$SCRATCH/examples"); do
  case " $offered " in *" $word "*) ;; *) fail "EXAMPLES use $word, which is no option" ;; esac
done

finish completion
