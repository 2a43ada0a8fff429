/*
 * Turns a message payload into JSON and a return code. The steps build on one another:
 * payloadJson() parses the text, readAnswer() adds the code, and acceptAnswer() drops refusals
 * after posting an ErrorTip event.
 */
#include "base/Answer.h"

#include "base/Notifications.h"

std::optional<json::Value> acceptAnswer(const engine::Object* payload, MissingRet missingRet) {
    auto answer = readAnswer(payload, missingRet);
    if (!answer) return std::nullopt;
    if (!answer->ok()) {
        showErrorTip(answer->ret);
        return std::nullopt;
    }
    // The move spares a deep copy of the body; the local answer is finished with here.
    return std::move(answer->body);
}

std::optional<Answer> readAnswer(const engine::Object* payload, MissingRet missingRet) {
    auto body = payloadJson(payload);
    if (!body) return std::nullopt;

    // Applies only when "ret" is absent: {"a":1} counts as E_FAIL with MissingRet::Fails and as OK
    // with Succeeds.
    const RetCode fallback = missingRet == MissingRet::Fails ? RetCode::E_FAIL : RetCode::OK;
    const auto ret = static_cast<RetCode>(json::getInt(*body, "ret", static_cast<int>(fallback)));
    return Answer{ret, std::move(*body)};
}

void showErrorTip(RetCode code) {
    post(Event::ErrorTip, code);
}

std::optional<json::Value> payloadJson(const engine::Object* payload) {
    // The cast gives null for a null payload and for an object that is not a string, so both end
    // as nothing.
    const auto* text = dynamic_cast<const engine::String*>(payload);
    return text ? json::parse(text->value()) : std::nullopt;
}

bool convert_object_to_json(const engine::Object* payload, json::Value& value) {
    auto parsed = payloadJson(payload);
    // On failure the caller's value keeps its old content, so the result must be checked.
    if (parsed) value = std::move(*parsed);
    return parsed.has_value();
}
