// What the sweep screens share: the title, the sweep button, the remaining count and the reward blocks.
#pragma once

#include <algorithm>
#include <optional>

#include "client/Common/LocaleMgr.h"
#include "client/Common/Texts/Sweep.h"
#include "client/Common/functions.h"
#include "client/Controller/Popup/WealthIcon.h"
#include "client/EventTypes.h"
#include "client/Logic/Alert.h"
#include "client/Logic/Network.h"
#include "client/Model/Sweep/SweepModel.h"
#include "client/Model/Sweep/SweepUtil.h"
#include "client/Model/Wealth/WealthUtil.h"
#include "client/Stc/StcMgr.h"
#include "client/View/Base/UIInterface.h"
#include "proto/system.pb.h"

namespace client {

// `View` is a screen built on sweep/SweepFrame.qml. Each request of a sweep is sent from the answer to the
// one before, so a refusal leaves the sweep waiting, and closing the screen ends it.
template <class View>
class SweepScreen : public View {
 protected:
  using BtnStatus = SweepUtil::BtnStatus;
  using Listeners = std::vector<Subscription>;

  explicit SweepScreen(int funcId) : funcId_(funcId) {}

  // Listens for the mode's replies and for the sweep button, and sends the first request.
  virtual void InitMode() = 0;
  // Drops the mode's listeners.
  virtual void DisposeMode() = 0;
  // A mode whose sweep starts from counts asks for them here, with AskFor.
  virtual void AskForCounts() {}

  // A listener of the answers to this screen's own requests, which the mode drops when it is disposed
  // of. An answer to a request of an earlier opening, or one that nothing awaits, passes it by.
  template <class Request, class Reply, class Handler>
  void ListenIn(Listeners& listeners, wire::Command<Request, Reply> command, Handler handler) {
    listeners.push_back(this->Answering(command, handler));
  }

  // A listener of every answer of a command whose answers name the request they answer, so that the mode
  // matches them to its own questions: one that comes after its wait has ended still finds its question.
  template <class Request, class Reply, class Handler>
  void HearIn(Listeners& listeners, wire::Command<Request, Reply> command, Handler handler) {
    listeners.push_back(this->Listening(command, handler));
  }

  // Sends a step of the sweep, whose answer is this screen's alone.
  template <class Request, class Reply>
  void Ask(wire::Command<Request, Reply> command) {
    Network::Send(command, *this);
  }
  template <class Request, class Reply>
  void Ask(wire::Command<Request, Reply> command, const std::type_identity_t<Request>& request) {
    Network::Send(command, request, *this);
  }

  // Sends a question of the counting. Whichever comes first ends the wait: its reply, a bare success, a
  // refusal, an answer that cannot be read, or the end of the connection. The mode's handler of the reply
  // runs first and may ask the next question.
  template <class Request, class Reply>
  void AskFor(wire::Command<Request, Reply> command) {
    AwaitAnswer(command);
    Ask(command);
  }
  template <class Request, class Reply>
  void AskFor(wire::Command<Request, Reply> command, const std::type_identity_t<Request>& request) {
    AwaitAnswer(command);
    Ask(command, request);
  }
  // The same for a question whose answers the mode matches to their requests itself, since an answer to
  // an older question may come first: the mode ends the wait with CountsArrived, or asks the next
  // question, once its own answer or its failure is in. The end of the connection ends it anyway.
  template <class Request, class Reply>
  void AskForMatched(wire::Command<Request, Reply> command, const std::type_identity_t<Request>& request) {
    wait_.emplace(*this).OnConnectionEnded([this] { StopWaiting(); });
    askedAt_ = scheduler().clock().elapsed();
    Ask(command, request);
  }

  // A tap before the counts says why and, unless they are on their way, asks for them again. After a
  // refusal it says, once, what the server said. A question unanswered for so long that its answer is
  // taken as lost is asked again too.
  bool CountsAreIn() {
    if (isCounted_) return true;
    Alert::Float(
        std::exchange(refusalText_, std::nullopt).value_or(LocaleMgr::getStr(Text::SweepCountsPending)));
    if (!isCounting() || hasWaitedTooLong()) AskForCounts();
    return false;
  }
  // A mode calls this whenever its counting begins, the first time or again on a later answer, so that
  // no tap starts a sweep on counts that are only partly in.
  void CountingStarts() { isCounted_ = false; }
  void CountsArrived() {
    StopWaiting();
    refusalText_.reset();
    isCounted_ = true;
  }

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
  std::vector<WealthVo> TakeRewards() { return std::exchange(rewards_, {}); }

  // Shows the waiting rewards as a block on top of the others.
  void AddNewRewardsItem(const std::string& caption) {
    const auto block = this->template CreateItem<Block>();
    block.Label_Cond.setText(caption);
    block.Sprite_Bg.setHeight(SweepUtil::blockHeight(rewards_.size()));
    const std::vector<WealthVo> rewards = std::exchange(rewards_, {});
    const auto icons = UIInterface::OnCreateItems<Icon>(block.Grid_Left, static_cast<int>(rewards.size()));
    for (std::size_t index = 0; index < rewards.size(); ++index)
      UpdateWealthRender(icons[index], rewards[index]);
    renderItems_.push_back(block);
    StackBlocks();
  }

  // Takes a block off the screen; the others stay where they are until the next one comes.
  void RemoveRewardItem(host::Object block) {
    if (!block) return;
    std::erase_if(renderItems_, [&](const Block& shown) { return shown.m_OPLogicBase == block; });
    block.destroyImmediate();
  }

  // The same for what a sweep would bring. There is one such block at most.
  void ShowPreview(const std::string& caption) {
    RemovePreview();
    AddNewRewardsItem(caption);
    previewItem_ = renderItems_.back().m_OPLogicBase;
  }
  void RemovePreview() { RemoveRewardItem(std::exchange(previewItem_, {})); }

  bool isInSweep_ = false;
  bool isSweepEnd_ = false;  // no step of the chain starts once it is set
  int64_t restSweepTimes_ = 0;
  int64_t totalSweepTimes_ = 0;

 private:
  using Block = typename View::Item_Render;
  using Icon = typename View::Item_SweepWealthRender;

  static constexpr double kBlockGap = 10;

  void OnShow() final {
    isSweepEnd_ = false;
    this->Label_Content.setText("");
    UpdateBtnStatus(BtnStatus::Ready);
    SweepModel::get().curSweepFuncId = funcId_;
    this->Label_PanelTitle.setText(SweepUtil::titleText(funcId_));
    InitMode();
    errorCodeListener_ = this->Listening(Events::ProtoBuffErrorCode, &SweepScreen::ErrorCodeHandler);
    this->OnTap(this->Button_Close, &SweepScreen::DoClose);
  }

  // Shows nothing: a step of the sweep waits for an answer that does not come, until the screen is closed.
  void ErrorCodeHandler(const proto::ProtocolStatusRes& status) {
    if (status.cmd() == CMD::SHEN_YUAN_TONG_GUAN.number)
      log("Abyss: the floor was not cleared, error ", status.errcode());
  }

  void DoClose() {
    errorCodeListener_.cancel();
    isSweepEnd_ = true;
    DisposeMode();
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
      renderItems_[index].m_OPLogicBase.setPosition({0, -offset});
      offset += heights[index] + kBlockGap;
    }
  }

  // The wait for the question of the counting that is on its way.
  struct Wait : Subscriber {
    explicit Wait(const Subscriber& screen) { WaitFor(screen); }
    using Subscriber::OnAnswer;
    using Subscriber::OnAnswerFailed;
    using Subscriber::OnConnectionEnded;
  };

  template <class Request, class Reply>
  void AwaitAnswer(wire::Command<Request, Reply> command) {
    Wait& wait = wait_.emplace(*this);
    askedAt_ = scheduler().clock().elapsed();
    wait.OnAnswer(command, [this] { StopWaiting(); });
    wait.OnAnswerFailed(command, [this](const RequestFailure& failure) {
      if (failure.kind == RequestFailure::Refused) refusalText_ = refusalText(failure.errCode);
      StopWaiting();
    });
  }
  bool isCounting() const { return wait_.has_value(); }
  bool hasWaitedTooLong() const {
    return scheduler().clock().elapsed() - askedAt_ > RequestOwners::kLateAnswer;
  }
  // May run inside a handler of the wait itself, which touches nothing of it afterwards.
  void StopWaiting() { wait_.reset(); }

  static std::string refusalText(int errCode) {
    if (StcMgr::getLanguageVo(errCode)) return LocaleMgr::getStr(errCode);
    logWarn("Sweep: error ", errCode, " has no text");
    return LocaleMgr::getStr(Text::SweepCountsPending);
  }

  int funcId_;
  std::optional<Wait> wait_;
  host::Duration askedAt_{};                // when the question of the wait went out
  std::optional<std::string> refusalText_;  // until a tap shows it
  bool isCounted_ = false;
  Subscription errorCodeListener_;
  std::vector<WealthVo> rewards_;
  std::vector<Block> renderItems_;  // the oldest first
  host::Object previewItem_;
};

}  // namespace client
