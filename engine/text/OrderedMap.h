#pragma once
// A map that iterates in insertion order. Assigning to an existing key keeps its place;
// a key erased and inserted again goes to the end.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace engine {

template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> items) {
        for (const auto& item : items) insert(item.first, item.second);
    }
    OrderedMap(const OrderedMap& other) : items_(other.items_) { Reindex(); }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(const OrderedMap& other) {
        if (this != &other) *this = OrderedMap(other);
        return *this;
    }
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    // Adds the pair when the key is absent; an existing key keeps its value.
    std::pair<iterator, bool> insert(const K& key, V value) {
        if (auto it = index_.find(key); it != index_.end()) return {it->second, false};
        items_.emplace_back(key, std::move(value));
        auto pos = std::prev(items_.end());
        index_.emplace(key, pos);
        return {pos, true};
    }

    // Sets the value, keeping the key's first position.
    std::pair<iterator, bool> insert_or_assign(const K& key, V value) {
        if (auto it = index_.find(key); it != index_.end()) {
            it->second->second = std::move(value);
            return {it->second, false};
        }
        return insert(key, std::move(value));
    }

    V& operator[](const K& key) {
        if (auto it = index_.find(key); it != index_.end()) return it->second->second;
        return insert(key, V{}).first->second;
    }

    V& at(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) throw std::out_of_range("OrderedMap::at: key not found");
        return it->second->second;
    }
    const V& at(const K& key) const { return const_cast<OrderedMap*>(this)->at(key); }

    iterator find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? items_.end() : it->second;
    }
    const_iterator find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? items_.cend() : const_iterator(it->second);
    }
    bool contains(const K& key) const { return index_.count(key) != 0; }

    size_t erase(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return 0;
        items_.erase(it->second);
        index_.erase(it);
        return 1;
    }
    iterator erase(const_iterator pos) {
        index_.erase(pos->first);
        return items_.erase(pos);
    }

    void clear() {
        items_.clear();
        index_.clear();
    }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }

    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    const_iterator cbegin() const { return items_.cbegin(); }
    const_iterator cend() const { return items_.cend(); }

    // Same pairs in the same order.
    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.items_ == b.items_; }

private:
    void Reindex() {
        index_.clear();
        for (auto it = items_.begin(); it != items_.end(); ++it) index_.emplace(it->first, it);
    }

    std::list<value_type> items_;
    std::unordered_map<K, iterator, Hash> index_;
};

}  // namespace engine
