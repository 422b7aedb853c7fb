/*
 * Runs notice texts across a band from right to left, one after another. A text starts at once if
 * the band is free, and otherwise waits in waitShowTxts_ while isInAnime_ is set. Update counts
 * the frames of the current text, then starts the next in the queue or, if there is none, stops
 * the tick with the band hidden. Closing drops both the listener and the tick.
 */
#include "client/Controller/Home/SystemNoticePanelCtrl.h"

#include <algorithm>

#include "client/Model/Notice/NoticeText.h"
#include "proto/notice.pb.h"

namespace client {
namespace {

constexpr double kBandY = 400;
constexpr int kDepth = 40;
constexpr double kStartX = host::kCanvasWidth / 2;
// The same for every text, so a longer one moves faster.
constexpr int kFramesPerText = 1200;

}  // namespace

void SystemNoticePanelCtrl::Init() {
  GetSelfGameObj().setY(kBandY);
  GetSelfGameObj().setDepth(kDepth);
  Label_Notice.setActive(false);
  Sprite_Bg.setActive(false);
  AddSocketEvent();
}

void SystemNoticePanelCtrl::OnClose() { RemoveSocketEvent(); }

void SystemNoticePanelCtrl::AddSocketEvent() { Listen(CMD::EVENT_NOTIFY, &Self::OnEventHandler); }

// The marquee listens for nothing else, and its tick goes with it.
void SystemNoticePanelCtrl::RemoveSocketEvent() {
  StopListening();
  scrolling_.cancel();
}

void SystemNoticePanelCtrl::OnEventHandler(const proto::EventNotify& notice) {
  for (std::string& text : marqueeTextsOf(notice)) DoAddNewTxt(std::move(text));
}

void SystemNoticePanelCtrl::DoAddNewTxt(std::string text) {
  if (isInAnime_) {
    waitShowTxts_.push_back(std::move(text));
  } else {
    PlayAnime(std::move(text));
  }
}

void SystemNoticePanelCtrl::PlayAnime(std::string text) {
  isInAnime_ = true;
  Label_Notice.setActive(true);
  Sprite_Bg.setActive(true);
  // The band has room for one line.
  std::ranges::replace(text, '\n', ' ');
  Label_Notice.setX(kStartX);
  Label_Notice.setText(text);
  // The way is the canvas plus the text's own width, so that the end of the text leaves the canvas
  // too. On a canvas 720 wide, a text of 480 would move 1 a frame.
  speed_ = -(host::kCanvasWidth + Label_Notice.width()) / kFramesPerText;
  curFrame_ = 0;
  // Between queued texts the tick is still pending, as Update starts the next one from within it.
  if (!scrolling_.pending()) scrolling_ = scheduler().onTick(Bind(&Self::Update));
}

void SystemNoticePanelCtrl::Update() {
  if (!isInAnime_) return;
  Label_Notice.setX(Label_Notice.x() + speed_);
  if (++curFrame_ < kFramesPerText) return;

  isInAnime_ = false;
  Sprite_Bg.setActive(false);
  Label_Notice.setActive(false);
  if (waitShowTxts_.empty()) return scrolling_.cancel();
  // Moved out before the pop, which destroys the element at the front.
  std::string next = std::move(waitShowTxts_.front());
  waitShowTxts_.pop_front();
  PlayAnime(std::move(next));
}

}  // namespace client
