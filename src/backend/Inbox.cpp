/*
 * Reads messages and release notes through Http::PostGetData and keeps them in memory, with the
 * messages and the read mark also in the device settings. A reply passes through Util::FixJson and
 * JsonHelper; messages go through TakeMessages, which a stored copy uses as well. Unread messages
 * are counted by comparing ids with the read mark.
 */
#include "backend/Inbox.h"

#include "app/config/App.h"
#include "app/util/JsonHelper.h"
#include "app/util/Util.h"
#include "backend/Http.h"
#include "core/Signal.h"
#include "platform/device/Settings.h"

namespace backend {
namespace {

using namespace app;
using platform::Settings;

constexpr int TimeoutSeconds = 5;
const QString PackageId = "app.zorvella";
const QString StoredMessagesKey = "messages";
const QString LastReadKey = "lastmessage";

} // namespace

void Inbox::LoadMessages(OnCallback onSuccess, OnFailed onFailed) {
    messages.clear();
    // With no positive lastmessageid in the configuration, a stored copy answers without a
    // request.
    if (App::Config().lastmessageid <= 0 && Settings::HasKey(StoredMessagesKey)) {
        TakeMessages(Settings::GetString(StoredMessagesKey));
        return core::Call(onSuccess);
    }
    const auto onReply = [this, onSuccess](const QString& reply) {
        TakeMessages(Util::FixJson(reply));
        // An empty or unreadable reply does not overwrite the copy stored earlier.
        if (!messages.empty())
            Settings::SetString(StoredMessagesKey, JsonHelper::ToJson(messages));
        core::Call(onSuccess);
    };
    Http::PostGetData(App::Config().messageurl, TimeoutSeconds, false,
                      {{"packageid", PackageId}, {"lastid", "0"}}, Guard(onReply), onFailed);
}

void Inbox::TakeMessages(const QString& json) {
    messages = JsonHelper::FromJson<MessageData>(json).value_or(std::vector<MessageData>());
    std::ranges::stable_sort(messages, std::greater(), &MessageData::id);
}

int Inbox::GetLastMessageId() const {
    return messages.empty() ? 0 : std::ranges::max(messages, {}, &MessageData::id).id;
}

int Inbox::LastMessageRead() const {
    return Settings::GetInt(LastReadKey);
}

void Inbox::SetLastMessageRead(int id) {
    Settings::SetInt(LastReadKey, id);
}

// With ids 9, 7 and 4 and a read mark of 4, this gives 2.
int Inbox::CountMessage() const {
    const int read = LastMessageRead();
    return int(
        std::ranges::count_if(messages, [read](const MessageData& message) { return message.id > read; }));
}

void Inbox::GetReleaseNotes(OnCallback onSuccess, OnFailed onFailed) {
    // Notes once loaded stay for the life of this object; after a reply with none, the next call
    // asks again.
    if (!releases.empty())
        return core::Call(onSuccess);
    const auto onReply = [this, onSuccess](const QString& reply) {
        releases =
            JsonHelper::FromJson<ReleaseData>(Util::FixJson(reply)).value_or(std::vector<ReleaseData>());
        core::Call(onSuccess);
    };
    Http::PostGetData(App::Config().releaseurl, TimeoutSeconds, false, {}, Guard(onReply), onFailed);
}

} // namespace backend
