// inventory.cc - counts, moves and the listeners that hear of them.
#include "inventory.hpp"

#include <algorithm>
#include <iomanip>
#include <istream>
#include <numeric>
#include <stdexcept>

namespace stock {

namespace {

/* The count a map holds for a key, 0 when the key is missing. */
int CountIn(const std::map<std::string, int>& counts,
            const std::string& key) {
    // Uses find because operator[] would add a zero entry for a missing key, and does not work on
    // a const map at all.
    auto it = counts.find(key);
    return it == counts.end() ? 0 : it->second;
}

} // namespace

int Item::CountAt(const std::string& location) const {
    return CountIn(counts_, location);
}

// An item without counts totals 0, the starting value.
int Item::Total() const {
    return std::accumulate(counts_.begin(), counts_.end(), 0,
                           [](int sum, const auto& entry) {
                               return sum + entry.second;
                           });
}

// Refuses before anything is changed. A count that reaches zero is erased, so a missing key and a
// zero count mean the same: from 5, a delta of -5 removes the entry, and -6 returns false and
// leaves the 5.
bool Item::Adjust(const std::string& location, int delta) {
    const int now = CountAt(location);
    if (now + delta < 0)
        return false;
    if (now + delta == 0) {
        counts_.erase(location);
    } else {
        counts_[location] = now + delta;
    }
    return true;
}

// Codes have to be unique because Known compares nothing else. The check throws before the list is
// touched.
void Inventory::AddLocation(Location location) {
    if (Known(location.code)) {
        throw std::invalid_argument("location " + location.code +
                                    " exists");
    }
    locations_.push_back(std::move(location));
}

// The sku is passed twice, as the map key and as the first argument of the Item constructor. An
// existing item is left as it was when this throws. The returned reference stays valid as items
// are added, since a std::map does not move its elements.
Item& Inventory::AddItem(const std::string& sku,
                         const std::string& title) {
    auto [it, added] = items_.try_emplace(sku, sku, title);
    if (!added)
        throw std::invalid_argument("item " + sku + " exists");
    return it->second;
}

// An optional cannot hold a plain reference, hence the wrapper; through it the caller changes the
// stored item itself, as Apply does.
std::optional<std::reference_wrapper<Item>> Inventory::Find(
    const std::string& sku) {
    auto it = items_.find(sku);
    if (it == items_.end())
        return std::nullopt;
    return std::ref(it->second);
}

bool Inventory::Known(const std::string& code) const {
    return std::any_of(locations_.begin(), locations_.end(),
                       [&code](const Location& location) {
                           return location.code == code;
                       });
}

// Works on its own copy of the move and writes the outcome into it, so listeners, history and
// caller all get the same state.
MoveState Inventory::Apply(Move move) {
    auto item = Find(move.sku);
    /*
     * A move needs a known item, two known locations and enough
     * stock at the source; external locations have no counts.
     */
    if (!item || !Known(move.from) || !Known(move.to) ||
        move.quantity <= 0) {
        move.state = MoveState::Refused;
    } else {
        Item& target = item->get();
        // Taking from the source comes first because it is the step that can fail: with 3 in
        // stock, moving 5 is refused and nothing has reached the target yet. The quantity is known
        // to be positive here, so the second Adjust only adds and its result needs no check.
        const bool ok = target.Adjust(move.from, -move.quantity);
        if (ok) {
            target.Adjust(move.to, move.quantity);
            move.state = MoveState::Done;
        } else {
            move.state = MoveState::Refused;
        }
    }
    // Listeners run before the move is stored, so one that looks at Moves() does not find this
    // move there yet.
    for (const Listener& listener : listeners_)
        listener(move);
    moves_.Add(move);
    return move.state;
}

#if defined(INVENTORY_WITH_JSON)
nlohmann::json Inventory::ToJson() const {
    // Starting from an object makes an empty inventory come out as {} and not as null.
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [sku, item] : items_) {
        out[sku] = {
            {"title", item.Title()},
            {"total", item.Total()},
        };
    }
    return out;
}
#endif

const char* StateName(MoveState state) {
    switch (state) {
    case MoveState::Planned:
        return "planned";
    case MoveState::Done:
        return "done";
    case MoveState::Refused:
        return "refused";
    }
    // Reached only by a value outside the enumeration. As the switch has no default, compilers can
    // warn when a new state is not handled.
    return "?";
}

namespace {

// Splits one line of a stock file at the separator; quoted fields may
// hold the separator.
std::vector<std::string> SplitFields(std::string_view line, char separator) {
    // Starts with one empty field, so n separators outside quotes give n + 1 fields, and an empty
    // line still gives one.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            // Inside quotes a doubled quote stands for one quote character, and the extra step
            // skips its second half: "a""b" yields a"b. Other quotes only switch the state and are
            // not kept.
            if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (c == separator && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

} // namespace

/**
 * Reads items from a stock file: one line an item, fields sku, title
 * and then warehouse=count pairs.
 *
 * @return the number of lines read, or an error naming the first line
 *         that could not be read.
 */
Result<int> Inventory::Load(std::istream& in, char separator) {
    int number = 0;
    std::string line;
    while (std::getline(in, line)) {
        // Counts skipped lines too, so that the number in an error matches the line in the file.
        ++number;
        if (line.empty() || line.front() == '#')
            continue;
        const std::vector<std::string> fields = SplitFields(line, separator);
        if (fields.size() < 2) {
            return Result<int>::Error("line " + std::to_string(number) +
                                      ": an item needs a sku and a title");
        }
        // A sku that is already known keeps its first title, and the counts on this line go to the
        // existing item. Items taken in before a failing line stay in the inventory.
        Item& item = items_.try_emplace(fields[0], fields[0], fields[1])
                         .first->second;
        for (auto field = fields.begin() + 2; field != fields.end(); ++field) {
            const auto equals = field->find('=');
            if (equals == std::string::npos)
                return Result<int>::Error("line " + std::to_string(number) +
                                          ": no '=' in \"" + *field + "\"");
            // std::stoi throws when no number is found or it does not fit an int; both end up as
            // an error for this line instead of leaving Load as an exception.
            try {
                item.Set(field->substr(0, equals),
                         std::stoi(field->substr(equals + 1)));
            } catch (const std::exception& error) {
                return Result<int>::Error("line " + std::to_string(number) +
                                          ": " + error.what());
            }
        }
    }
    return Result<int>::Value(number);
}

// Visits in order of sku, as the map is sorted. A total equal to the level is not below it and is
// passed over.
template <typename Visit>
void Inventory::ForEachBelow(int level, Visit&& visit) const {
    for (const auto& [sku, item] : items_) {
        if (item.Total() < level)
            visit(sku, item);
    }
}

void Inventory::PrintShortages(std::ostream& out, int level) const {
    ForEachBelow(level, [&out, level](const std::string& sku,
                                      const Item& item) {
        // A width holds for the next output only and is set for each column, while the alignment
        // stays on the stream. The shortage is at least 1, since only totals below the level get
        // here: level 10 and total 4 print "(6 short)".
        out << std::left << std::setw(12) << sku
            << std::right << std::setw(6) << item.Total()
            << " (" << level - item.Total() << " short)\n";
    });
}

} // namespace stock
