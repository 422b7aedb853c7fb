/*
 * Translates messages between the program's compiled protobuf classes and the types that a
 * descriptor set on disk defines. Both directions go through a twin, an empty message of the same
 * full name built at run time from the set. encode copies the fields into a twin by name, fills
 * what is still required and serializes the twin; decode parses the bytes into a twin and copies
 * the fields back. The set is read and checked once in load, and each later call looks its type up
 * in the resulting pool.
 */
#include "wire/Codec.h"

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/descriptor_database.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/stubs/logging.h>

#include <fstream>

#include "host/Log.h"
#include "wire/FieldCopy.h"
#include "wire/Frame.h"

namespace wire {

namespace pb = google::protobuf;

namespace {

// The pool calls this while it builds a file and may report several errors for one file. The first
// is kept, and Descriptors::read hands it on.
class FirstError : public pb::DescriptorPool::ErrorCollector {
 public:
  void AddError(const std::string& file, const std::string& element, const pb::Message*, ErrorLocation,
                const std::string& message) override {
    if (text.empty()) text = host::concat(file, ": ", element, ": ", message);
  }

  std::string text;
};

}  // namespace

// Member order matters: the pool points at the database and the collector, and the factory at the
// pool. Destruction runs in reverse, so nothing outlives what it points at.
struct Codec::Descriptors {
  // Says what is wrong with the file, if anything is.
  std::optional<std::string> read(const std::filesystem::path& path) {
    std::error_code ignored;
    std::ifstream stream(path, std::ios::binary);
    if (!stream || !std::filesystem::is_regular_file(path, ignored)) return "cannot open the descriptor set";

    pb::FileDescriptorSet set;
    // Zero bytes are a valid empty protobuf message, so an empty file parses and is caught by the
    // check for no files.
    if (!set.ParseFromIstream(&stream) || set.file().empty()) return "not a descriptor set";
    for (const auto& file : set.file()) {
      if (!files.Add(file)) return file.name() + ": clashes with another file of the set";
    }
    // The pool builds a file when it is first asked for. Asking for each one here brings errors
    // out at load, and it has to wait until all files are added, since building one also looks up
    // its imports.
    for (const auto& file : set.file()) {
      if (!pool.FindFileByName(file.name())) return error.text;
    }
    return std::nullopt;
  }

  // Going through a database lets the files come in any order.
  pb::SimpleDescriptorDatabase files;
  FirstError error;
  pb::DescriptorPool pool{&files, &error};
  pb::DynamicMessageFactory factory{&pool};
};

Codec::Codec(std::unique_ptr<Descriptors> descriptors) : descriptors_(std::move(descriptors)) {}

// Defined here because unique_ptr needs the complete Descriptors type to delete it, and the header
// only declares that type.
Codec::~Codec() = default;

std::unique_ptr<Codec> Codec::load(const std::filesystem::path& path) {
  const pb::LogSilencer quiet;
  auto descriptors = std::make_unique<Descriptors>();
  if (const auto problem = descriptors->read(path)) {
    host::logError(path.string(), ": ", *problem);
    return nullptr;
  }
  // The constructor is private, so make_unique could not call it.
  return std::unique_ptr<Codec>(new Codec(std::move(descriptors)));
}

std::optional<std::string> Codec::encode(const pb::Message& message) const {
  const auto twin = newTwinOf(message);
  if (!twin) return std::nullopt;
  copyByName(message, *twin);
  // Has to follow the copy: writing a record clears it first, which would wipe defaults filled in
  // earlier.
  fillRequiredFields(*twin);

  const pb::LogSilencer quiet;
  // The partial form skips the check for required fields, which a type that requires itself can
  // never pass.
  return twin->SerializePartialAsString();
}

bool Codec::decode(std::string_view body, pb::Message& message) const {
  // Cleared before any check, so a false result leaves the message empty rather than with old
  // content.
  message.Clear();
  const auto twin = newTwinOf(message);
  // The size limit also keeps the cast to int below from losing anything.
  if (!twin || body.size() > kMaxBodySize) return false;

  // The library would complain about every text that is not UTF-8, which any player can send.
  const pb::LogSilencer quiet;
  if (!twin->ParsePartialFromArray(body.data(), static_cast<int>(body.size()))) return false;
  copyByName(*twin, message);
  return true;
}

std::unique_ptr<pb::Message> Codec::newTwinOf(const pb::Message& message) const {
  const pb::Descriptor* type = descriptors_->pool.FindMessageTypeByName(message.GetTypeName());
  if (!type) return nullptr;
  // The factory keeps the prototype and the caller owns the new instance, which must not outlive
  // the factory.
  return std::unique_ptr<pb::Message>(descriptors_->factory.GetPrototype(type)->New());
}

}  // namespace wire
