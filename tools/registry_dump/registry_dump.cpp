// Lists every registered class with its bases, fields and operations, and every
// per-run shared class with its fields, one tab-separated line each:
//   class   NAME    BASE,BASE
//   field   CLASS   NAME    TYPE
//   op      CLASS   NAME    ARGTYPE
//   shared  CLASS   NAME    TYPE
// A developer's check of what content files and scenario scripts can name.
#include <cstdio>
#include <string>

#include "engine/content/registry.hpp"
#include "game/game_types.hpp"

int main() {
    ms::Registry& registry = ms::Registry::Instance();
    ms::RegisterGameTypes(registry);
    for (const auto& [name, info] : registry.classes()) {
        std::string bases;
        for (const std::string& base : info.bases) bases += (bases.empty() ? "" : ",") + base;
        std::printf("class\t%s\t%s\n", name.c_str(), bases.c_str());
        for (const ms::FieldInfo& field : info.fields)
            std::printf("field\t%s\t%s\t%s\n", name.c_str(), field.name.c_str(), field.typeName.c_str());
        for (const ms::OperationInfo& op : info.operations)
            std::printf("op\t%s\t%s\t%s\n", name.c_str(), op.name.c_str(), op.argType.c_str());
    }
    for (const auto& [name, info] : registry.sharedClasses())
        for (const ms::SharedFieldInfo& field : info.fields)
            std::printf("shared\t%s\t%s\t%s\n", name.c_str(), field.name.c_str(), field.typeName.c_str());
    return 0;
}
