#pragma once
// A field value as content files and scenario scripts see it: null, a bool,
// a number, a text or a list. References travel as texts (object paths,
// "prefab:Name" for templates).
#include <string>
#include <variant>
#include <vector>

namespace ms {

struct Value {
    using List = std::vector<Value>;
    std::variant<std::monostate, bool, double, std::string, List> data;

    Value() = default;
    Value(bool b) : data(b) {}
    Value(int i) : data(static_cast<double>(i)) {}
    Value(double d) : data(d) {}
    Value(float f) : data(static_cast<double>(f)) {}
    Value(std::string s) : data(std::move(s)) {}
    Value(const char* s) : data(std::string(s)) {}
    Value(List l) : data(std::move(l)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(data); }
    bool IsBool() const { return std::holds_alternative<bool>(data); }
    bool IsNumber() const { return std::holds_alternative<double>(data); }
    bool IsString() const { return std::holds_alternative<std::string>(data); }
    bool IsList() const { return std::holds_alternative<List>(data); }
    bool AsBool() const { return std::get<bool>(data); }
    double AsNumber() const { return std::get<double>(data); }
    const std::string& AsString() const { return std::get<std::string>(data); }
    const List& AsList() const { return std::get<List>(data); }

    std::string TypeName() const;  // "null", "bool", "number", "text", "list"
    std::string ToJson() const;    // compact JSON text
};

}  // namespace ms
