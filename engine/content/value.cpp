/*
 * Names the kind a Value holds and writes it as compact JSON, by way of a library tree that
 * follows nested lists.
 */
#include "engine/content/value.hpp"

#include <cmath>

#include <nlohmann/json.hpp>

namespace ms {

namespace {

nlohmann::json ToJsonTree(const Value& v) {
    if (v.IsBool()) return v.AsBool();
    if (v.IsNumber()) {
        // Below 9.0e15 a double holds whole numbers exactly and fits std::int64_t; larger ones,
        // fractions and non-finite values stay doubles.
        double d = v.AsNumber();
        // Whole numbers print as integers ("3", not "3.0"), as a designer writes them.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15) return static_cast<std::int64_t>(d);
        return d;
    }
    if (v.IsString()) return v.AsString();
    if (v.IsList()) {
        nlohmann::json out = nlohmann::json::array();
        for (const Value& e : v.AsList()) out.push_back(ToJsonTree(e));
        return out;
    }
    return nullptr;
}

}  // namespace

std::string Value::TypeName() const {
    if (IsBool()) return "bool";
    if (IsNumber()) return "number";
    if (IsString()) return "text";
    if (IsList()) return "list";
    return "null";
}

std::string Value::ToJson() const {
    // With the replace handler, invalid UTF-8 in a text becomes a replacement character; the
    // default handler would throw.
    return ToJsonTree(*this).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace ms
