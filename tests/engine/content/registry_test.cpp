// The registry: the class of a component, fields and operations through base
// classes, and field values as JSON text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/registry.hpp"
#include "engine/core/game.hpp"
#include "engine/ui/text.hpp"
#include "tests/engine/content/content_fixture.hpp"

namespace ms::content_test {
namespace {

// Left out of the registration on purpose, so that ClassOf has to climb to its base to find a
// registered class.
class Unlisted : public ContentProbeChild {};

TEST(ContentRegistry, ClassOfIsTheMostDerivedRegisteredClass) {
    Game game;
    GameObject& o = game.CreateObject("Probes");
    struct Case {
        Component* component;
        const char* className;
    };
    // All four components sit on one object, so the answer has to come from the component's own
    // type. The probe and its subclasses share a base, and a search that stopped at the first
    // matching class could report ContentProbe for all three.
    const std::vector<Case> cases = {
        {&o.AddComponent<ContentProbe>(), "ContentProbe"},
        {&o.AddComponent<ContentProbeChild>(), "ContentProbeChild"},
        {&o.AddComponent<Unlisted>(), "ContentProbeChild"},
        {&o.AddComponent<Text>(), "Text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        const ClassInfo* cls = Registry::Instance().ClassOf(*c.component);
        ASSERT_NE(cls, nullptr);
        EXPECT_EQ(cls->name, c.className);
    }
}

TEST(ContentRegistry, FieldsAndOperationsComeFromTheClassThenItsBases) {
    const ClassInfo* child = Registry::Instance().FindClass("ContentProbeChild");
    ASSERT_NE(child, nullptr);
    EXPECT_NE(child->FindField("extra"), nullptr);
    EXPECT_NE(child->FindField("count"), nullptr);
    EXPECT_EQ(child->FindField("nope"), nullptr);
    ASSERT_NE(child->FindOperation("Hit"), nullptr);
    // argType holds the name of the parameter's type, and is empty for an operation that takes no
    // argument.
    EXPECT_EQ(child->FindOperation("Hit")->argType, "int");
    EXPECT_EQ(child->FindOperation("Ping")->argType, "");
    EXPECT_EQ(child->FindOperation("Nope"), nullptr);
    // The search goes from a class up to its bases and never down, so the base does not know the
    // field of its subclass.
    EXPECT_EQ(Registry::Instance().FindClass("ContentProbe")->FindField("extra"), nullptr);
    EXPECT_EQ(Registry::Instance().FindClass("NoSuchClass"), nullptr);

    // FindOn finds a subclass on the object, and so does an operation call through it.
    Game game;
    GameObject& o = game.CreateObject("Holder");
    auto& probe = o.AddComponent<ContentProbeChild>();
    const ClassInfo* base = Registry::Instance().FindClass("ContentProbe");
    // A component asked for by its base class is found as the subclass object itself, and the
    // base's operation then runs on it.
    ASSERT_EQ(base->FindOn(o), &probe);
    NullResolver none;
    std::string error;
    EXPECT_TRUE(base->FindOperation("Hit")->call(probe, Value(4), none, error));
    EXPECT_EQ(probe.hits, 4);
    // Text is not converted, even when it spells a number. The call returns false and says what it
    // expected and what it got.
    EXPECT_FALSE(base->FindOperation("Hit")->call(probe, Value("4"), none, error));
    EXPECT_EQ(error, "expected an integer, got text");
}

TEST(ContentRegistry, ValuesPrintAsCompactJson) {
    struct Case {
        Value value;
        const char* json;
        const char* type;
    };
    // Whole numbers print without a decimal point and very large ones with an exponent, and lists
    // have no spaces after their commas. Quotes and line breaks in a text come out escaped, so the
    // result can be read back as JSON.
    const std::vector<Case> cases = {
        {Value(), "null", "null"},
        {Value(true), "true", "bool"},
        {Value(3), "3", "number"},
        {Value(-0.125), "-0.125", "number"},
        {Value(1e20), "1e+20", "number"},
        {Value("say \"hi\"\n"), R"("say \"hi\"\n")", "text"},
        {Value(Value::List{1, "x", Value::List{false}}), R"([1,"x",[false]])", "list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(c.value.ToJson(), c.json);
        EXPECT_EQ(c.value.TypeName(), c.type);
    }
}

}  // namespace
}  // namespace ms::content_test
