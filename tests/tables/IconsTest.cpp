// A table row that names a missing sprite would silently show the atlas's fallback.
#include <gtest/gtest.h>

#include <filesystem>

#include "client/Stc/StcMgr.h"

namespace client {
namespace {

template <class Vo, class Field>
void expectSprites(const char* atlas, Field Vo::*sprite) {
  const std::filesystem::path folder = std::filesystem::path(ATLAS_DIR) / atlas;
  const std::vector<Vo> rows = StcMgr::getTabel<Vo>();
  EXPECT_FALSE(rows.empty()) << Vo::STC_NAME;
  for (const Vo& row : rows) {
    const std::filesystem::path file = folder / (std::to_string(row.*sprite) + ".svg");
    EXPECT_TRUE(std::filesystem::exists(file)) << Vo::STC_NAME << " row " << row.id << " needs " << file;
  }
}

TEST(Icons, EveryItemHeroAndMountHasItsSprite) {
  const StcMgr tables(BUILD_DIR "/data", /*isCN=*/false, [] { return "en"; });
  expectSprites("items", &StcItemVo::icon);
  expectSprites("items", &StcNpcVo::head_id);
  expectSprites("horseicon", &StcSaddlehorseVo::id);
}

}  // namespace
}  // namespace client
