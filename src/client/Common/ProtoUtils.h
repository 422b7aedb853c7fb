// Turns the parameters of a server notice into values for a text template.
#pragma once

#include "client/Common/TextParam.h"
#include "proto/notice.pb.h"

namespace client::ProtoUtils {

// A record with no field set gives no value, so the later ones move up.
TextParams parseParaArr(const google::protobuf::RepeatedPtrField<proto::Para>& paras);

}  // namespace client::ProtoUtils
