#pragma once
// Base of the content server's records: the server's id and a release of the record's texts.
#include <string>

class Document {
public:
    virtual ~Document() = default;
    std::string _id;
    virtual void Dispose() = 0;
    // The record exists (an empty id is no record).
    explicit operator bool() const { return !_id.empty(); }
};
