#pragma once
// Base of the content server's records: the server's id and a release of the record's texts,
// and the small records that books and chapters embed.
#include <string>

class Document {
public:
    virtual ~Document() = default;
    std::string _id;
    // Drops the record's texts, lists and nested records.
    virtual void Dispose() = 0;
    // The record exists (an empty id is no record).
    explicit operator bool() const { return !_id.empty(); }
};

class Author : public Document {
public:
    std::string name;
    void Dispose() override { name.clear(); }
};

class Category : public Document {
public:
    std::string name;
    void Dispose() override { name.clear(); }
};

// A book's badge ("Draft", "New", "PickUp").
class Status : public Document {
public:
    std::string name;
    bool published = false;
    void Dispose() override { name.clear(); }
};

class CostType : public Document {
public:
    int index = 0;
    void Dispose() override {}
};
