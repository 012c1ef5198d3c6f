// Registers the content tests' behaviours.
#include "engine/content/registry.hpp"
#include "tests/engine/content/content_fixture.hpp"

namespace ms::content_test {

// Ties the names used in content files and scripts to members of the probes, through member
// pointers, so the types of fields and arguments come from the C++ declarations. A member added to
// ContentProbe cannot be reached by name until it is listed here.
void RegisterContentProbes(Registry& registry) {
    registry.Class<ContentProbe>("ContentProbe")
        .Field("count", &ContentProbe::count)
        .Field("speed", &ContentProbe::speed)
        .Field("armed", &ContentProbe::armed)
        .Field("title", &ContentProbe::title)
        .Field("offset", &ContentProbe::offset)
        .Field("mood", &ContentProbe::mood)
        .Field("waves", &ContentProbe::waves)
        .Field("names", &ContentProbe::names)
        .Field("target", &ContentProbe::target)
        .Field("label", &ContentProbe::label)
        .Field("partner", &ContentProbe::partner)
        .Field("waypoints", &ContentProbe::waypoints)
        .Field("spawn", &ContentProbe::spawn)
        .Op("Hit", &ContentProbe::Hit)
        .Op("Ping", &ContentProbe::Ping)
        .Op("Say", &ContentProbe::Say);
    // Only the added field is listed; the rest is found through the base, which is given both as a
    // type and by its registered name.
    registry.Class<ContentProbeChild>("ContentProbeChild")
        .Base<ContentProbe>("ContentProbe")
        .Field("extra", &ContentProbeChild::extra);
}

}  // namespace ms::content_test
