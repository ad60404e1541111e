/*
 * Builds Graph picture addresses and turns the bytes of an HTTP reply into a sprite. GetFBSprite
 * only composes the address; GetSpriteUrl does the fetching for both and, once the reply is in,
 * calls either onGetSprite or onFailed. The address goes through WithoutToken before it enters a
 * failure text.
 */
#include "backend/Pictures.h"

#include "app/config/App.h"
#include "app/util/Format.h"
#include "backend/Failure.h"
#include "backend/Http.h"
#include "platform/net/Network.h"

#include <QUrlQuery>

namespace backend::Pictures {
namespace {

const QString TokenName = "access_token";

QString Encoded(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString WithoutToken(QUrl url) {
    QUrlQuery query(url);
    query.removeAllQueryItems(TokenName);
    url.setQuery(query);
    return url.toString();
}

} // namespace

QString FBProfileUrl(const QString& id, const QString& atoken, bool substring, int wd, int hd,
                     bool useToken) {
    const QString& appToken = app::App::Config().fbtokenstring;
    // A configured token that is blank or the word "empty" counts as none, and the caller's atoken
    // takes its place.
    const QString token = appToken.isEmpty() || appToken == "empty" ? atoken : appToken;
    const QString url = app::Format("{0}{1}/picture?width={2}&height={3}",
                                    PIO::network ? PIO::network->GraphUrl() : QString(),
                                    Encoded(substring ? id.mid(2) : id), wd, hd);
    // The address already has its query, hence '&' and not '?'. With substring, id "fb123" and the
    // default size, it ends in 123/picture?width=100&height=100 before the token is added.
    return useToken && !token.isEmpty() ? url + '&' + TokenName + '=' + Encoded(token) : url;
}

void GetFBSprite(const QString& fbUserId, const QString& atoken, OnSprite onGetSprite,
                 app::OnFailed onFailed) {
    GetSpriteUrl(FBProfileUrl(fbUserId, atoken), onGetSprite, onFailed);
}

void GetSpriteUrl(const QString& url, OnSprite onGetSprite, app::OnFailed onFailed) {
    if (url.isEmpty())
        return Fail(onFailed);
    const auto onDone = [=](const platform::HttpResponse& response) {
        // Without the access token, which is a secret of the app's.
        const QString failure = "Failed to fetch picture, url:" + WithoutToken(QUrl(url));
        if (!response.Succeeded())
            return Fail(onFailed, failure + ' ' + response.ErrorText());
        // A reply can succeed and still hold no picture, such as a page of text; fromData then
        // gives a null image.
        const QImage image = QImage::fromData(response.body);
        if (image.isNull()) {
            core::Log() << "DATA ERROR";
            return Fail(onFailed, failure);
        }
        core::Call(onGetSprite, engine::Sprite(image));
    };
    Http::Send({.url = QUrl(url)}, onDone, Http::FailureLog::Debug);
}

} // namespace backend::Pictures
