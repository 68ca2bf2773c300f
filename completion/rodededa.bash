# bash completion for rodededa: the options, csv and json after --export (or --export=),
# directories after -C and --directory (or --directory=). An option already on the line is
# not offered again; --help and --version only come first and nothing follows them; the
# batch modes (--export, --check), which only ever read, and what matters to the editor
# alone (-R, /DEBUG) exclude each other.
_rodededa() {
  local cur="${COMP_WORDS[COMP_CWORD]}" prev="${COMP_WORDS[COMP_CWORD - 1]}"
  # bash splits "--export=cs" at the "=" into three words: the value is then after an "=".
  if [[ "$cur" == = ]]; then
    cur=""
  elif [[ "$prev" == = ]] && ((COMP_CWORD > 1)); then
    prev="${COMP_WORDS[COMP_CWORD - 2]}"
  fi
  case "$prev" in
    --export)
      mapfile -t COMPREPLY < <(compgen -W 'csv json' -- "$cur")
      return
      ;;
    -C | --directory)
      compopt -o filenames 2>/dev/null
      mapfile -t COMPREPLY < <(compgen -d -- "$cur")
      return
      ;;
  esac

  local -A gone=()
  local word
  for word in "${COMP_WORDS[@]:1:COMP_CWORD-1}"; do
    case "$word" in
      -h | --help | -V | --version) return ;;
      -C | --directory) gone[-C]=1 gone[--directory]=1 ;;
      --export | --check)
        gone[--export]=1 gone[--check]=1 gone[-R]=1 gone[--read-only]=1 gone[/DEBUG]=1
        ;;
      -R | --read-only) gone[-R]=1 gone[--read-only]=1 gone[--export]=1 gone[--check]=1 ;;
      /[Dd][Ee][Bb][Uu][Gg]) gone[/DEBUG]=1 gone[--export]=1 gone[--check]=1 ;;
    esac
  done
  local offers=()
  ((COMP_CWORD > 1)) || offers=(-h --help -V --version)
  for word in -C --directory -R --read-only --export --check /DEBUG; do
    [[ -n "${gone[$word]:-}" ]] || offers+=("$word")
  done
  mapfile -t COMPREPLY < <(compgen -W "${offers[*]}" -- "$cur")
}
complete -F _rodededa rodededa
