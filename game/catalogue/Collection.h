#pragma once
// A fetched list of content-server records. Fetch refuses a blank server address, runs one
// request at a time (a second call while one runs returns at once) and leaves the list absent
// when the server gave no answer.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/tasks/Task.h"

template <class TDocument>
class Collection {
public:
    using DocumentList = std::vector<std::shared_ptr<TDocument>>;

    explicit Collection(std::string apiUrl) : m_apiUrl(std::move(apiUrl)) {}
    virtual ~Collection() = default;

    std::optional<DocumentList> documents = DocumentList{};
    bool isFetching() const { return isFetching_; }
    const std::string& apiUrl() const { return m_apiUrl; }

    virtual void Dispose() {
        if (documents)
            for (auto& document : *documents)
                if (document) document->Dispose();
        documents.reset();
    }

    // Field names are prefixed in place with "populates[]=".
    engine::Task<> Fetch(std::vector<std::string>& populates) {
        if (m_apiUrl.find_first_not_of(" \t\r\n") == std::string::npos)
            throw std::invalid_argument("Server URL cannot be empty or with space.");
        if (isFetching_) co_return;
        isFetching_ = true;
        documents = DocumentList{};
        for (auto& field : populates) field = "populates[]=" + field;
        try {
            auto answer = co_await SendFetchRequest(populates);
            documents = std::move(answer);
        } catch (...) {
            isFetching_ = false;
            throw;
        }
        isFetching_ = false;
    }
    engine::Task<> Fetch() {
        std::vector<std::string> none;
        co_await Fetch(none);
    }

protected:
    virtual engine::Task<std::optional<DocumentList>> SendFetchRequest(std::vector<std::string> populates) = 0;
    std::string m_apiUrl;

private:
    bool isFetching_ = false;
};
