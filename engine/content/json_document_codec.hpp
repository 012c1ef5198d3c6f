#pragma once
// A parsed JSON document as a registered field: read as its compact JSON text
// (none before anything was parsed), written from a JSON text.
#include <string>

#include "engine/content/field_codec.hpp"
#include "engine/net/json_document.hpp"

namespace ms {

template <>
struct FieldCodec<JsonDocument> {
    static constexpr bool kIsReference = false;
    static std::string TypeName() { return "json"; }
    static Value Get(const JsonDocument& v) { return v.valid() ? Value(v.root().Dump()) : Value(); }
    static bool Set(JsonDocument& m, const Value& v, RefResolver&, std::string& err) {
        if (!v.IsString()) return detail::WrongType(err, "a JSON text", v);
        JsonDocument parsed = JsonDocument::Parse(v.AsString(), err);
        if (!parsed.valid()) return false;
        m = std::move(parsed);
        return true;
    }
};

}  // namespace ms
