/*
 * Serialises through jsoncpp; the empty indentation drops line breaks, and emitUTF8 leaves
 * non-ASCII characters unescaped.
 */
#include "sandbox/core/JsonText.h"

#include <json/writer.h>

namespace sandbox {

std::string compactText(const json::Value& value) {
    Json::StreamWriterBuilder style;
    style["indentation"] = "";
    style["emitUTF8"] = true;
    return Json::writeString(style, value);
}

}  // namespace sandbox
