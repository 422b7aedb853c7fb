// The details of one worn piece of equipment or treasure. `jinglian` is refining, `Shengxing` its stars.
#pragma once

#include "client/Model/Hero/GearDetails.h"
#include "client/Model/Hero/RoleTeamUtil.h"
#include "client/View/UI/PropPopPanel.h"

namespace client {

class PropPopPanelCtrl final : public PropPopPanel {
 public:
  explicit PropPopPanelCtrl(EquipSlot slot) : slot_(std::move(slot)) {}

  struct Row {
    std::string name;
    std::string value;
  };
  using Rows = std::vector<Row>;

  // A fraction as a percentage, rounded up; a whole number as it is.
  static std::string starValueText(double value);

 private:
  void Init() override;
  void ShowGear(const WealthVo& gear);
  void ShowEquipment(const proto::Item& item, const StcItemVo& itemVo);
  void ShowTreasure(const proto::BaoWu& treasure, const StcItemVo& itemVo);
  template <class Item>
  void Fill(const host::Sprite& frame, const std::optional<Rows>& rows);
  void StackSections();

  EquipSlot slot_;
};

}  // namespace client
