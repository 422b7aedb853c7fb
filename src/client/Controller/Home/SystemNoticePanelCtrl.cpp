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
  Listen(CMD::EVENT_NOTIFY, &Self::OnEventHandler);
  PlayNext();
}

void SystemNoticePanelCtrl::OnEventHandler(const proto::EventNotify& notice) {
  std::ranges::move(marqueeTextsOf(notice), std::back_inserter(waitShowTxts_));
  if (!scrolling_.pending()) PlayNext();
}

void SystemNoticePanelCtrl::PlayNext() {
  const bool hasText = !waitShowTxts_.empty();
  Label_Notice.setActive(hasText);
  Sprite_Bg.setActive(hasText);
  if (!hasText) return scrolling_.cancel();

  // The band has room for one line.
  std::ranges::replace(waitShowTxts_.front(), '\n', ' ');
  Label_Notice.setText(waitShowTxts_.front());
  waitShowTxts_.pop_front();
  Label_Notice.setX(kStartX);
  speed_ = -(host::kCanvasWidth + Label_Notice.width()) / kFramesPerText;
  curFrame_ = 0;
  scrolling_ = scheduler().onTick(Bind(&Self::Update));
}

void SystemNoticePanelCtrl::Update() {
  Label_Notice.setX(Label_Notice.x() + speed_);
  if (++curFrame_ == kFramesPerText) PlayNext();
}

}  // namespace client
