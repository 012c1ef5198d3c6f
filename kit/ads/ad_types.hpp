#pragma once
// What the two simulated ad networks share: formats and results.
namespace ms {

enum class AdResult { Finished, Skipped, Failed };

enum class BannerSize { Standard, MediumRectangle };
enum class BannerPosition { Top, BottomLeft };

}  // namespace ms
