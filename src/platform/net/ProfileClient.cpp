/*
 * Lists, creates and signs in profiles by posting form fields to the service. The public methods
 * differ only in path, fields and the reader for the JSON reply; Post does the sending and sorts
 * the outcomes for them.
 */
#include "platform/net/ProfileClient.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace platform {
namespace {

LocalProfile ReadProfile(const QJsonObject& json) {
    return {json["id"].toString(), json["name"].toString(), json["email"].toString()};
}

} // namespace

void ProfileClient::List(const QString& provider, Callbacks<std::vector<LocalProfile>> callbacks) {
    Post("profiles/list", {{"provider", provider}},
         callbacks.From<QJsonDocument>([](const QJsonDocument& json) {
             std::vector<LocalProfile> profiles;
             for (const QJsonValue profile : json.array())
                 profiles.push_back(ReadProfile(profile.toObject()));
             return profiles;
         }));
}

void ProfileClient::Create(const QString& provider, const QString& name, Callbacks<LocalProfile> callbacks) {
    Post("profiles/create", {{"provider", provider}, {"name", name}},
         callbacks.From<QJsonDocument>([](const QJsonDocument& json) { return ReadProfile(json.object()); }));
}

void ProfileClient::SignIn(const QString& provider, const QString& id, Callbacks<ProfileSession> callbacks) {
    Post("profiles/signin", {{"provider", provider}, {"id", id}},
         callbacks.From<QJsonDocument>([](const QJsonDocument& json) {
             // The token lies beside the profile's own fields in one object, so the same object is
             // read twice.
             return ProfileSession{ReadProfile(json.object()), json["accessToken"].toString()};
         }));
}

void ProfileClient::Post(const QString& path, const TextMap& fields, Callbacks<QJsonDocument> callbacks) {
    // The lifetime member is the request's owner, so an answer that comes after this client is
    // destroyed is not delivered.
    http.Send(HttpRequest::Post(baseUrl.resolved(path), {fields}), &lifetime,
              [callbacks](const HttpResponse& response) {
                  // There are three outcomes: a success hands on the parsed body, a failed
                  // connection gives a fixed message, and any other response is a refusal whose
                  // body text becomes the message.
                  if (response.Succeeded())
                      callbacks.Succeed(QJsonDocument::fromJson(response.body));
                  else if (response.IsConnectionError())
                      callbacks.Fail({protocol::error::NetworkIssue, "The game server cannot be reached"});
                  else
                      callbacks.Fail({protocol::error::AccessDenied, response.Text()});
              });
}

} // namespace platform
