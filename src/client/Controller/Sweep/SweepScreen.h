// What the sweep screens share: the title, the sweep button, the remaining count and the reward blocks.
#pragma once

#include <algorithm>
#include <optional>

#include "client/Common/LocaleMgr.h"
#include "client/Common/functions.h"
#include "client/Controller/Popup/WealthIcon.h"
#include "client/Logic/Alert.h"
#include "client/Model/Sweep/SweepModel.h"
#include "client/Model/Sweep/SweepUtil.h"
#include "client/Model/Wealth/WealthUtil.h"

namespace client {
namespace Text {
inline constexpr int NoSweepsLeft = 300004073;
inline constexpr int SweepCompleted = 999900197;
}  // namespace Text

// `View` is a screen built on sweep/SweepFrame.qml. Each request of a sweep is sent from the answer to the
// one before, so a refusal leaves the sweep waiting, and closing the screen ends it.
template <class View>
class SweepScreen : public View {
 protected:
  using BtnStatus = SweepUtil::BtnStatus;

  explicit SweepScreen(int funcId) : funcId_(funcId) {}

  // Listens for the mode's replies and for the sweep button, and sends the first request.
  virtual void InitMode() = 0;

  // The rule of the sweep button; true when the tap starts the sweep.
  bool AcceptSweepTap(bool isAnythingLeft) {
    if (isInSweep_) return false;
    if (!isAnythingLeft) {
      Alert::Float(LocaleMgr::getStr(Text::NoSweepsLeft));
      return false;
    }
    isInSweep_ = true;
    UpdateBtnStatus(BtnStatus::Running);
    return true;
  }

  void UpdateBtnStatus(BtnStatus status) { this->Label_btn.setText(SweepUtil::buttonText(status)); }
  void UpdateLabel() {
    this->Label_Content.setText(SweepUtil::remainingText(restSweepTimes_, totalSweepTimes_));
  }
  void ShowSweepDone() {
    restSweepTimes_ = 0;
    UpdateLabel();
    UpdateBtnStatus(BtnStatus::Done);
  }

  // Rewards wait for the next block.
  void AddRewards(const std::vector<WealthVo>& rewards) { SweepUtil::AddRewards(rewards_, rewards); }
  void AddRewards(const google::protobuf::RepeatedPtrField<proto::Reward>& rewards) {
    AddRewards(WealthUtil::rewardArrToWealthVoArr(rewards));
  }
  void DropRewards() { rewards_.clear(); }

  // Shows the waiting rewards as a block on top of the others.
  void AddNewRewardsItem(const std::string& caption) {
    const auto block = this->template CreateItem<Block>();
    block.Label_Cond.setText(caption);
    block.Sprite_Bg.setHeight(SweepUtil::blockHeight(rewards_.size()));
    for (const WealthVo& reward : std::exchange(rewards_, {}))
      UpdateWealthRender(Icon(block.Grid_Left.cloneItem(Icon::kName)), reward);
    renderItems_.push_back(block);
    StackBlocks();
  }

  // The same for what a sweep would bring. There is one such block at most.
  void ShowPreview(const std::string& caption) {
    RemovePreview();
    AddNewRewardsItem(caption);
    previewItem_ = renderItems_.back().root;
  }
  void RemovePreview() {
    if (!previewItem_) return;
    std::erase_if(renderItems_, [this](const Block& block) { return block.root == previewItem_; });
    previewItem_.destroyImmediate();
  }

  bool isInSweep_ = false;
  int64_t restSweepTimes_ = 0;
  int64_t totalSweepTimes_ = 0;

 private:
  using Block = typename View::Item_Render;
  using Icon = typename View::Item_SweepWealthRender;

  static constexpr double kBlockGap = 10;

  void OnShow() final {
    UpdateBtnStatus(BtnStatus::Ready);
    SweepModel::get().curSweepFuncId = funcId_;
    this->Label_PanelTitle.setText(SweepUtil::titleText(funcId_));
    InitMode();
    this->OnTap(this->Button_Close, &SweepScreen::DoClose);
  }

  void DoClose() {
    this->Close();
    PlaySound(SoundConst::CLOSE_UI);
  }

  static void UpdateWealthRender(const Icon& icon, const WealthVo& reward) {
    ShowWealthIconWithTip(icon.Sprite_Icon, reward);
    icon.Label_Count.setText(concat(reward.showCount()));
  }

  void StackBlocks() {
    // Reading a size settles the layout, so all are read before the first block moves.
    std::vector<double> heights;
    for (const Block& block : renderItems_) heights.push_back(block.Sprite_Bg.height());
    double offset = 0;
    for (std::size_t index = renderItems_.size(); index-- > 0;) {
      renderItems_[index].root.setPosition({0, -offset});
      offset += heights[index] + kBlockGap;
    }
  }

  int funcId_;
  std::vector<WealthVo> rewards_;
  std::vector<Block> renderItems_;  // the oldest first
  host::Object previewItem_;
};

}  // namespace client
