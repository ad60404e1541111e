#pragma once

// What the web service publishes to all players: the inbox and the release notes.

#include "app/model/MessageData.h"
#include "app/util/Generic.h"
#include "core/Lifetime.h"

#include <vector>

namespace backend {

struct ReleaseData {
    static ReleaseData FromJson(const QJsonObject& json) {
        return {json["ver"].toString(), json["info"].toString()};
    }

    // Dotted, with or without a leading "v".
    QString ver;
    // A backslash and an "n" mark a line break.
    QString info;
};

class Inbox : private core::Trackable {
public:
    // Replaces `messages`.
    void LoadMessages(app::OnCallback onSuccess, app::OnFailed onFailed);
    // 0 while there are none.
    int GetLastMessageId() const;
    // The id of the newest message that was seen on this device.
    int LastMessageRead() const;
    void SetLastMessageRead(int id);
    // How many are newer than that.
    int CountMessage() const;

    // Fills `releases`, unless it holds notes already.
    void GetReleaseNotes(app::OnCallback onSuccess, app::OnFailed onFailed);

    // Newest first.
    std::vector<app::MessageData> messages;
    std::vector<ReleaseData> releases;

private:
    void TakeMessages(const QString& json);
};

} // namespace backend
