// Keeps `global.internet_connection` up to date by fetching a small text file at intervals. It sends
// nothing unless `global.checkInternet` is switched on.
#pragma once

#include <optional>

#include "runtime/objects/object.h"

namespace ads {

class oCheck_Internet_Connection : public runtime::Object {
public:
    oCheck_Internet_Connection() : Object("oCheck_Internet_Connection") {}

    void create() override { timer_.set(1); }
    void httpReplied(const runtime::HttpReply& reply) override;

private:
    void http_check_internet();

    std::optional<int> checkVersionRequest;
    runtime::Alarm timer_{*this, [this] { http_check_internet(); }};
};

}  // namespace ads
