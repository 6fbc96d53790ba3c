/*
 * Turns the designers' text tables into the plain structs that the builder consumes. TableReader
 * hands out one non-empty row at a time, and the parsing functions pull converted, range-checked
 * fields from its current row. ReadSources loads what the scenarios share, while ReadScenario
 * loads a single scenario and lets the first word of a row decide how the rest is read. Bad input
 * throws std::runtime_error, so a caller never receives a partly read table. Contradictions
 * between rows, such as two houses claiming one castle, pass through here.
 */
#include "scenario_source.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "data/name_text.h"
#include "data/records.h"
#include "platform/text/cp932.h"

namespace scenarios {
namespace {

// One table file: its lines split into words, comments ('#' to the end) dropped.
class TableReader {
  public:
    explicit TableReader(const std::string& path) : path_(path), in_(path) {
        if (!in_) throw std::runtime_error("cannot read " + path);
    }
    // Moves to the next row with at least one word, skipping blank and comment-only lines; false
    // means the end of the file. Word, Text and Int refer to the row reached last, so this must
    // have returned true before they are used.
    bool Next() {
        std::string text;
        while (std::getline(in_, text)) {
            // Skipped lines count too, so the number in Fail's message matches the line in the
            // file.
            ++line_;
            if (size_t hash = text.find('#'); hash != std::string::npos) text.resize(hash);
            std::istringstream split(text);
            words_.clear();
            for (std::string w; split >> w;) words_.push_back(w);
            if (!words_.empty()) return true;
        }
        return false;
    }
    size_t Size() const { return words_.size(); }
    const std::string& Word(size_t i) const {
        if (i >= words_.size()) Fail("missing field");
        return words_[i];
    }
    std::string Text(size_t i) const { return Utf8ToCp932(Word(i)); }
    int Int(size_t i, int lo, int hi) const {
        const std::string& w = Word(i);
        size_t used = 0;
        int v = 0;
        try {
            // The word must be consumed whole: "12a" stops with used at 2 of 3 and is refused.
            // Text that is no number, or too big for int, throws and leaves used at 0, which ends
            // in the same message.
            v = std::stoi(w, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        if (used != w.size() || v < lo || v > hi)
            Fail("'" + w + "' is not a number in " + std::to_string(lo) + "-" + std::to_string(hi));
        return v;
    }
    // Being noreturn, it lets callers such as Word and ParseRun go on after a check as if the bad
    // case were gone.
    [[noreturn]] void Fail(const std::string& why) const {
        throw std::runtime_error(path_ + ":" + std::to_string(line_) + ": " + why);
    }

  private:
    std::string path_;
    std::ifstream in_;
    int line_ = 0;
    std::vector<std::string> words_;
};

std::vector<std::string> TextsFrom(const TableReader& t, size_t first) {
    std::vector<std::string> texts;
    for (size_t i = first; i < t.Size(); ++i) texts.push_back(t.Text(i));
    return texts;
}

// Splits a word such as "12>3": stoi reads 12 and sets used to 2, word[2] is the '>', and the rest
// from index 3 gives a count of 3, so the run is the last three castles of province 12. For "12>"
// the rest is empty, stoi throws and the row is refused.
CastleRun ParseRun(const TableReader& t, const std::string& word) {
    CastleRun run;
    size_t used = 0;
    try {
        run.province = std::stoi(word, &used);
    } catch (const std::exception&) {
        t.Fail("bad castle run '" + word + "'");
    }
    if (run.province < 0 || run.province >= kKuniCount) t.Fail("no province in '" + word + "'");
    // A bare number means the whole province; part and count keep their zeros.
    if (used == word.size()) return run;
    run.part = word[used];
    if (run.part != '<' && run.part != '>') t.Fail("bad castle run '" + word + "'");
    try {
        run.count = std::stoi(word.substr(used + 1), &used);
    } catch (const std::exception&) {
        t.Fail("bad castle run '" + word + "'");
    }
    if (run.count < 1) t.Fail("bad castle run '" + word + "'");
    return run;
}

// Valid houses end at 60, so 0xFF for "-" can't be mistaken for one.
int HouseOrNone(const TableReader& t, size_t i) {
    return t.Word(i) == "-" ? 0xFF : t.Int(i, 0, kDaimCount - 1);
}

}  // namespace

Sources ReadSources(const std::string& dataDir) {
    Sources s;
    {
        TableReader t(dataDir + "/names.txt");
        NamePools& n = s.names;
        while (t.Next()) {
            const std::string& kind = t.Word(0);
            std::vector<std::string>* pool = kind == "family1"   ? &n.family1
                                             : kind == "family2" ? &n.family2
                                             : kind == "given1"  ? &n.given1
                                             : kind == "given2"  ? &n.given2
                                             : kind == "monk1"   ? &n.monk1
                                             : kind == "monk2"   ? &n.monk2
                                             : kind == "castle1" ? &n.castle1
                                             : kind == "castle2" ? &n.castle2
                                                                 : nullptr;
            if (!pool) t.Fail("unknown pool " + kind);
            // Appending lets a pool spread over several rows.
            for (std::string& w : TextsFrom(t, 1)) pool->push_back(std::move(w));
        }
        // Checked after the whole file, as pools may come in any order. SeededRandom::Pick on an
        // empty pool would take a remainder by zero.
        for (auto* pool : {&n.family1, &n.family2, &n.given1, &n.given2, &n.monk1, &n.monk2,
                           &n.castle1, &n.castle2})
            if (pool->empty()) throw std::runtime_error(dataDir + "/names.txt: a pool is empty");
    }
    {
        TableReader t(dataDir + "/provinces.txt");
        while (t.Next()) {
            // The written number must equal the count of rows so far, so the third row starts with
            // 2. That makes the vector index the province number, and a gap, a duplicate or a
            // surplus row stops the read; the size check below finds missing rows at the end.
            if (t.Int(0, 0, kKuniCount - 1) != int(s.provinces.size())) t.Fail("out of order");
            s.provinces.push_back({t.Int(1, 1, 999), t.Int(2, 0, 250), t.Int(3, 0, 1) == 1});
        }
        if (s.provinces.size() != size_t(kKuniCount))
            throw std::runtime_error(dataDir + "/provinces.txt: expected 68 provinces");
    }
    {
        TableReader t(dataDir + "/houses.txt");
        while (t.Next()) {
            if (t.Int(0, 0, kDaimCount - 1) != int(s.houses.size())) t.Fail("out of order");
            HouseSource h;
            const std::string& family = t.Word(1);
            // The digit selects the entry of kLongFamilyCode, so "L1" takes entry 1. These codes
            // are stored as they are, without the CP932 conversion that ordinary names go through.
            if (family == "L0" || family == "L1")
                h.family = kLongFamilyCode[family[1] - '0'];
            else
                h.family = t.Text(1);
            h.home = t.Int(2, 0, kKuniCount - 1);
            h.personality = t.Int(3, 0, 2);
            s.houses.push_back(h);
        }
        if (s.houses.size() != size_t(kDaimCount))
            throw std::runtime_error(dataDir + "/houses.txt: expected 61 houses");
    }
    return s;
}

ScenarioSource ReadScenario(const std::string& path) {
    ScenarioSource s;
    s.file = path;
    TableReader t(path);
    while (t.Next()) {
        const std::string& kind = t.Word(0);
        if (kind == "date") {
            s.year = t.Int(1, 1501, 1640);
            s.season = t.Int(2, 0, 3);
        } else if (kind == "final") {
            s.finalYear = t.Int(1, 1502, 1648);
        } else if (kind == "title") {
            s.title = t.Text(1);
        } else if (kind == "house") {
            Holding h{t.Int(1, 0, kDaimCount - 1), t.Int(2, 0, 5), t.Int(3, 0, 999999), {}};
            // Runs fill the rest of the row, from word 4 to its end.
            for (size_t i = 4; i < t.Size(); ++i) h.castles.push_back(ParseRun(t, t.Word(i)));
            if (h.castles.empty()) t.Fail("a house needs castles");
            s.houses.push_back(h);
        } else if (kind == "ally" || kind == "vassal") {
            // The order of the two houses matters for vassals: the overlord comes first.
            auto pair = std::make_pair(t.Int(1, 0, kDaimCount - 1), t.Int(2, 0, kDaimCount - 1));
            (kind == "ally" ? s.alliances : s.vassals).push_back(pair);
        } else if (kind == "monto") {
            s.monto.push_back({ParseRun(t, t.Word(1)), t.Int(2, 1, 4)});
        } else if (kind == "ikko") {
            s.ikkoGenerals = t.Int(1, 0, 64);
        } else if (kind == "shogun") {
            s.shogunHouse = t.Int(1, 0, kDaimCount - 1);
        } else if (kind == "unseen") {
            s.unseen.push_back({t.Int(1, 1501, 1640), t.Int(2, 0, kKuniCount - 1),
                                HouseOrNone(t, 3), t.Int(4, 1, 100)});
        } else if (kind == "heir") {
            // Heirs reuse Unseen; 0xFF and 1 merely fill its province and count.
            s.heirs.push_back({t.Int(1, 1501, 1640), 0xFF, t.Int(2, 0, kDaimCount - 1), 1});
        } else if (kind == "restore") {
            s.restorations.push_back(t.Int(1, 0, kDaimCount - 1));
        } else if (kind == "rename") {
            if (t.Word(2) != "head" && t.Word(2) != "heir") t.Fail("rename names head or heir");
            s.renames.push_back({t.Int(1, 0, kDaimCount - 1), t.Word(2) == "heir",
                                 t.Int(3, 1501, 1648), t.Text(4)});
        } else if (kind == "rebuild") {
            s.rebuilds.push_back({t.Int(1, 0, kKuniCount - 1), t.Int(2, 0, 30),
                                  t.Int(3, 1501, 1648), t.Text(4), t.Int(5, 1, 50),
                                  t.Int(6, 1, 255)});
        } else {
            t.Fail("unknown line kind " + kind);
        }
    }
    // Rows may come in any order, so completeness is tested at the end. A year of 0 means no date
    // row was read, since accepted years start at 1501, and a missing final row leaves finalYear
    // at 0, which also fails here.
    if (s.year == 0 || s.finalYear <= s.year || s.title.empty() || s.houses.empty())
        throw std::runtime_error(path + ": needs date, final (after the date), title and houses");
    return s;
}

}  // namespace scenarios
