// inventory.hpp - stock items, their locations and the moves between them.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#if defined(INVENTORY_WITH_JSON)
#include <nlohmann/json.hpp>
#endif

namespace stock {

/// A place that holds items: a shelf, a van, a customer.
struct Location {
    std::string code;
    std::string name;
    bool external = false;

    bool operator==(const Location& other) const { return code == other.code; }
};

/**
 * One kind of item with its current count per location.
 *
 * Counts never go below zero; a move that would make them do so is
 * refused as a whole.
 */
class Item {
public:
    explicit Item(std::string sku, std::string title = {})
        : sku_(std::move(sku)), title_(std::move(title)) {}

    const std::string& Sku() const { return sku_; }
    const std::string& Title() const { return title_; }

    int CountAt(const std::string& location) const;
    int Total() const;

    /* Changes the count at one location; false when it would go
       below zero. */
    bool Adjust(const std::string& location, int delta);

private:
    std::string sku_;
    std::string title_;
    std::map<std::string, int> counts_;
};

enum class MoveState {
    Planned,
    Done,
    Refused,
};

struct Move {
    std::string sku;
    std::string from;
    std::string to;
    int quantity = 0;
    MoveState state = MoveState::Planned;
};

template <typename T>
class History {
public:
    void Add(T entry) {
        entries_.push_back(std::move(entry));
        if (entries_.size() > limit_)
            entries_.erase(entries_.begin());
    }

    template <typename Pred>
    std::vector<T> Select(Pred pred) const {
        std::vector<T> out;
        for (const T& entry : entries_) {
            if (pred(entry))
                out.push_back(entry);
        }
        return out;
    }

    size_t Size() const { return entries_.size(); }

private:
    std::vector<T> entries_;
    size_t limit_ = 1000;
};

class Inventory {
public:
    using Listener = std::function<void(const Move&)>;

    void AddLocation(Location location);
    Item& AddItem(const std::string& sku,
                  const std::string& title);
    std::optional<std::reference_wrapper<Item>> Find(
        const std::string& sku);

    // Carries out a move, or refuses it; listeners hear of both.
    MoveState Apply(Move move);
    void Listen(Listener listener) { listeners_.push_back(std::move(listener)); }

    const History<Move>& Moves() const { return moves_; }

#if defined(INVENTORY_WITH_JSON)
    nlohmann::json ToJson() const;
#endif

private:
    bool Known(const std::string& code) const;

    std::vector<Location> locations_;
    std::map<std::string, Item> items_;
    std::vector<Listener> listeners_;
    History<Move> moves_;
};

} // namespace stock
