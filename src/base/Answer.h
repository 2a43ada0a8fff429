#pragma once

#include <optional>

#include "base/Json.h"
#include "base/RetCode.h"

namespace engine {
class Object;
}

// What an answer without a "ret" counts as: RetCode::E_FAIL or RetCode::OK.
enum class MissingRet { Fails, Succeeds };

struct Answer {
    RetCode ret = RetCode::OK;
    json::Value body;

    bool ok() const { return ret == RetCode::OK; }
};

// The body of a successful answer. A refusal shows its tip and gives nothing; an unreadable payload just gives nothing.
std::optional<json::Value> acceptAnswer(const engine::Object* payload, MissingRet missingRet);

// For handlers that treat some refusals in their own way: no tip is shown. Nothing for an unreadable payload.
std::optional<Answer> readAnswer(const engine::Object* payload, MissingRet missingRet);

void showErrorTip(RetCode code);

// The JSON in a string payload.
std::optional<json::Value> payloadJson(const engine::Object* payload);
bool convert_object_to_json(const engine::Object* payload, json::Value& value);
