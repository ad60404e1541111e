/*
 * Runs one payment as a chain of callbacks: "describe" fetches the offer, the sheet asks the
 * player, and "pay" is sent only on acceptance. The chain ends at the first failure, at a refusal
 * or with the status of the payment.
 */
#include "platform/store/CanvasPay.h"

#include <QJsonDocument>

namespace platform {

void CanvasPay(Network& network, const PaymentSheet& sheet, const PayRequest& request,
               const core::Trackable& owner, std::function<void(const PayResult&)> onResult) {
    const Form form{
        {{"product", request.product}, {"action", request.action}, {"request_id", request.requestId}}};
    // Captures form and onResult by value, because CanvasPay has returned by the time the answers
    // come. Both steps send the same form, and so the same request_id.
    const auto post = [&network, &owner, form, onResult](const QString& step, auto onAnswer) {
        network.Http().Send(HttpRequest::Post(network.BaseUrl() + "canvas/" + step, form), &owner,
                            [onResult, onAnswer](const HttpResponse& response) {
                                if (response.Succeeded())
                                    onAnswer(QJsonDocument::fromJson(response.body));
                                else
                                    onResult({.error = response.ErrorText()});
                            });
    };
    // Guarded by the owner, since the player may answer long after it has gone and post still
    // refers to it.
    const auto onChoice = owner.Guard([post, onResult](bool accepted) {
        if (!accepted)
            return onResult({.cancelled = true});
        post("pay",
             [onResult](const QJsonDocument& answer) { onResult({.status = answer["status"].toString()}); });
    });
    post("describe", [sheet, onChoice](const QJsonDocument& offer) {
        sheet({offer["title"].toString(), offer["priceText"].toString()}, onChoice);
    });
}

} // namespace platform
