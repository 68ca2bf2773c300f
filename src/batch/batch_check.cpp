/*
 * Checks every record of the database in batch mode and reports each problem as one numbered line:
 * a name length beyond its capacity, a number field outside 0 to its upper bound, a partial record
 * at the end, or an empty file. RecordFindings builds the lines for one record, and CheckDatabase
 * runs it over ForEachRecord inside RunBatchMode, turning whether any line was written into the
 * exit code.
 */
#include "batch/batch_check.h"

#include "database/player_fields.h"
#include "batch/batch_records.h"

namespace rod {
namespace {

std::string Prefix(uint64_t number) { return "record " + std::to_string(number) + ": "; }

template <size_t Capacity>
void CheckLength(const ShortText<Capacity>& text, const char* name, uint64_t number,
                 std::vector<std::string>& findings) {
  // A length equal to the capacity is accepted; only a larger length byte is reported.
  if (text.length <= Capacity) return;
  findings.push_back(Prefix(number) + name + " length " + std::to_string(text.length) +
                     " is beyond its " + std::to_string(Capacity) + " characters");
}

}  // namespace

std::vector<std::string> RecordFindings(const PlayerRecord& record, uint64_t number) {
  std::vector<std::string> findings;
  CheckLength(record.RealName, "RealName", number, findings);
  CheckLength(record.LordName, "LordName", number, findings);
  for (const PlayerField& field : PlayerFields()) {
    // The names are checked above; the flag has no bounds: any value but 0 means yes.
    if (field.kind != FieldKind::kNumber) continue;
    const int32_t value = field.Number(record);
    // Both bounds are inclusive: with an upper of 100, the values 0 and 100 pass while -1 and 101
    // are reported.
    if (value >= 0 && value <= field.upper) continue;
    findings.push_back(Prefix(number) + field.name + " " + std::to_string(value) +
                       " is outside 0 to " + std::to_string(field.upper));
  }
  return findings;
}

int CheckDatabase(FileSystem& files, std::ostream& out, std::ostream& err) {
  return RunBatchMode(files, err, [&](Database& database) {
    bool damaged = false;
    // Every finding goes through here, so damaged is set exactly when a line was written. Each
    // write is checked at once, so lost output stops the scan.
    auto tell = [&](const std::string& finding) {
      damaged = true;
      out << finding << '\n';
      CheckOutput(out);
    };
    const RecordScan scan =
        ForEachRecord(database, [&](uint64_t index, const PlayerRecord& record) {
          for (const std::string& finding : RecordFindings(record, index + 1)) tell(finding);
        });
    // The partial record follows scan.records whole ones and takes the next number: 3 whole
    // records and 40 stray bytes give "record 4: partial, 40 of ...". This test comes first, so a
    // file shorter than one record is reported as partial, not empty.
    if (scan.partial_bytes != 0) {
      tell(Prefix(scan.records + 1) + "partial, " + std::to_string(scan.partial_bytes) + " of " +
           std::to_string(kRecordSize) + " bytes at the end of the file");
    } else if (scan.records == 0) {
      tell("empty file: no records");
    }
    out.flush();
    CheckOutput(out);
    return damaged ? kCheckFoundDamage : kCheckClean;
  });
}

}  // namespace rod
