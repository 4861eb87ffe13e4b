// Open, read every field of every record, and save a DB-format file of about 4 MB in 100
// tables, through the exported functions; beside it, the time of only reading and writing the
// file's bytes.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tablestore/tablestore_api.h"
#include "tests/fixtures/tdb_fixture.h"

using namespace tdbfixture;
using Clock = std::chrono::steady_clock;

namespace {

// One hundred tables of 1300 records at 32 bytes each make 4,160,000 bytes of records, the "about
// 4 MB" of the file; the field-read count printed by main is kTables × kRecords × 8.
constexpr int kTables = 100;
constexpr int kRecords = 1300;
constexpr uint32_t kRecordSize = 32;

// Names the tables T100 to T199, which fit both the 8-byte buffer here and the 5-byte name buffer
// LibraryRound reads them back into. Each record's values stay inside its field's width: INDX up
// to 1299 in 16, TEAM 0 to 29 in 8, RATE −50 to 49 in a signed 7 (−64 to 63), HEIG 170 to 209 and
// WEIG 70 to 119 in 9.
DatabaseDef BigDatabase() {
    DatabaseDef db;
    for (int t = 0; t < kTables; ++t) {
        TableDef table;
        char name[8];
        std::snprintf(name, sizeof name, "T%d", 100 + t);
        table.name = name;
        table.recordSize = kRecordSize;
        table.fields = {{"NAME", kText, 0, 96},      {"INDX", kUnsigned, 96, 16},
                        {"TEAM", kUnsigned, 112, 8}, {"RATE", kSigned, 120, 7},
                        {"HEIG", kUnsigned, 128, 9}, {"WEIG", kUnsigned, 137, 9},
                        {"SALA", kFloat, 160, 32},   {"FLAG", kBinary, 192, 16}};
        for (int r = 0; r < kRecords; ++r) {
            char player[16];
            std::snprintf(player, sizeof player, "Player%d", r);
            // FLAG gets no value here, so only the other seven fields are set per record.
            // "Player1299", the longest name, takes 10 characters plus its terminator, within the
            // 16-byte buffer.
            table.records.push_back({{{"NAME", std::string(player)},
                                      {"INDX", int64_t(r)},
                                      {"TEAM", int64_t(r % 30)},
                                      {"RATE", int64_t(r % 100 - 50)},
                                      {"HEIG", int64_t(170 + r % 40)},
                                      {"WEIG", int64_t(70 + r % 50)},
                                      {"SALA", FloatBits(float(r) * 1.5f)}}});
        }
        db.tables.push_back(table);
    }
    return db;
}

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Milliseconds of one LibraryRound's three phases.
struct Timing {
    double open, read, save;
};

// Times open, reading every field, and save. The close after save is outside the timing. Every
// value read is added to checksum, which main prints, so the results of the reads are used.
Timing LibraryRound(const std::string& path, long long& checksum) {
    const auto t0 = Clock::now();
    const int32_t h = TDBOpen(path.c_str());
    const auto t1 = Clock::now();
    const int32_t tables = TDBDatabaseGetTableCount(h);
    // String values are fetched through p, a pointer to this buffer, and only the first byte
    // enters the checksum.
    char text[128];
    char* p = text;
    for (int32_t t = 0; t < tables; ++t) {
        char name[5];
        TDBTableProperties props{};
        props.Name = name;
        TDBTableGetProperties(h, t, &props);
        // Field names and types are gathered once per table, so the record loop below does only
        // value reads.
        std::vector<std::string> fields;
        std::vector<uint16_t> types;
        for (int32_t f = 0; f < props.FieldCount; ++f) {
            char field[5];
            TDBFieldProperties fp{field, 0, 0};
            TDBFieldGetProperties(h, name, f, &fp);
            fields.push_back(field);
            types.push_back(fp.FieldType);
        }
        for (int32_t r = 0; r < props.RecordCount; ++r) {
            for (size_t f = 0; f < fields.size(); ++f) {
                // Text and binary fields are read as strings, floats through the float getter
                // truncated to an integer, and every other type as an integer.
                if (types[f] == kText || types[f] == kBinary) {
                    TDBFieldGetValueAsString(h, name, fields[f].c_str(), r, &p);
                    checksum += text[0];
                } else if (types[f] == kFloat) {
                    checksum += (long long)TDBFieldGetValueAsFloat(h, name, fields[f].c_str(), r);
                } else {
                    checksum += TDBFieldGetValueAsInteger(h, name, fields[f].c_str(), r);
                }
            }
        }
    }
    // t2 closes the read phase, so the save's time is only TDBSave.
    const auto t2 = Clock::now();
    TDBSave(h);
    const auto t3 = Clock::now();
    TDBClose(h);
    return {Ms(t1 - t0), Ms(t2 - t1), Ms(t3 - t2)};
}

// The bytes alone: one read, and one write to a temporary file that is synced and renamed over
// the original, as a save does.
double RawRound(const std::string& path) {
    const auto t0 = Clock::now();
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    // Writing to a separate name and renaming it over the original replaces the file in one step;
    // the rename also leaves no temporary behind, so the folder can be removed at the end.
    const std::string temp = path + ".raw~";
    FILE* out = std::fopen(temp.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fflush(out);
    fsync(fileno(out));
    std::fclose(out);
    std::rename(temp.c_str(), path.c_str());
    return Ms(Clock::now() - t0);
}

}  // namespace

int main() {
    char folder[] = "/tmp/bench_tablestore.XXXXXX";
    if (!mkdtemp(folder)) return 1;
    const std::string path = std::string(folder) + "/big.tdb";
    // The file is built once; every later round reads the same bytes, since the raw round writes
    // back what it read.
    const Image image = Build(BigDatabase());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(image.bytes.data()),
               std::streamsize(image.bytes.size()));

    constexpr int kRounds = 5;
    long long checksum = 0;
    std::vector<Timing> library;
    std::vector<double> raw;
    for (int i = 0; i < kRounds; ++i) {
        raw.push_back(RawRound(path));
        library.push_back(LibraryRound(path, checksum));
    }
    // The smallest key over all rounds. It starts at 1e300, so any real time replaces it.
    const auto best = [](auto values, auto key) {
        double m = 1e300;
        for (const auto& v : values)
            m = std::min(m, key(v));
        return m;
    };
    const double open = best(library, [](const Timing& t) { return t.open; });
    const double read = best(library, [](const Timing& t) { return t.read; });
    const double save = best(library, [](const Timing& t) { return t.save; });
    // The best total is taken over each round's sum, so it can exceed the sum of the three best
    // phases printed above.
    const double total = best(library, [](const Timing& t) { return t.open + t.read + t.save; });
    const double bytes = best(raw, [](double v) { return v; });
    const long long reads = (long long)kTables * kRecords * 8;
    std::printf("bench_tablestore: %.1f MB, %d tables, %lld field reads (best of %d)\n",
                double(image.bytes.size()) / 1e6, kTables, reads, kRounds);
    // Nanoseconds per read are read ms × 1e6 / reads: 52 ms over 1,040,000 reads gives 50 ns.
    std::printf("  open %.2f ms, read every field %.2f ms (%.0f ns a read), save %.2f ms\n", open,
                read, read * 1e6 / double(reads), save);
    std::printf("  library total %.2f ms; file bytes alone (read + write + sync) %.2f ms: %.1fx\n",
                total, bytes, total / bytes);
    std::printf("  (checksum %lld)\n", checksum);
    std::remove(path.c_str());
    // rmdir removes only an empty folder; by now the data file is deleted and the temporary was
    // renamed away.
    rmdir(folder);
    return 0;
}
