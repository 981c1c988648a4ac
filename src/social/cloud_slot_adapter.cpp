/*
 * Translates the cloud save's slot calls into requests on the services client, and the client's
 * answers into CloudStatus values. Opening comes first: read and commit go to the slot opened last
 * and fail at once when there is none. The picker is a loop of listing, showing and, after a
 * delete, listing again, with one callback carried through to the end. Without a client these
 * calls still answer, immediately and with a failure, so the caller is not left waiting.
 */
#include "social/cloud_slot_adapter.h"

#include "common/service_slot.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/services_client.h"
#include "platform/services/services_module.h"
#include "social/save_picker_overlay.h"

namespace zuvo {

namespace {
services::Client* slotClient() {
  ServicesModule* module = Engine::current().module<ServicesModule>();
  return module ? &module->client() : nullptr;
}
CloudStatus cloudStatusOf(const services::Answer& a) { return {a.ok(), std::string(services::statusName(a.status))}; }
const CloudStatus kNoClient{false, "no game services"};
const CloudStatus kNoSlotOpen{false, "no slot open"};
}  // namespace

void CloudSlotAdapter::describe(TypeBuilder<CloudSlotAdapter>& b) { b.name("CloudSlotAdapter"); }

void CloudSlotAdapter::Awake() { ServiceSlot<CloudSlot>::provide(*this); }
void CloudSlotAdapter::OnDestroy() { ServiceSlot<CloudSlot>::withdraw(*this); }

bool CloudSlotAdapter::authenticated() const {
  const services::Client* c = slotClient();
  return c && c->signedIn();
}

bool CloudSlotAdapter::hasSavedGames() const { return slotClient() != nullptr; }

void CloudSlotAdapter::open(const std::string& name, OpenDone done) {
  services::Client* c = slotClient();
  if (!c) return done(kNoClient);
  // Forgotten before the request goes out, and set again only by an answer that carries slot info.
  // After a failed open, reads and writes are refused instead of going to the previous slot.
  opened_.reset();
  c->openSlot(name, this, [this, name, done = std::move(done)](const services::Answer& a) {
    if (a.get<services::SlotInfo>()) opened_ = name;
    done(cloudStatusOf(a));
  });
}

void CloudSlotAdapter::read(ReadDone done) {
  services::Client* c = slotClient();
  if (!c) return done(kNoClient, std::nullopt);
  if (!opened_) return done(kNoSlotOpen, std::nullopt);
  c->readSlot(*opened_, this, [done = std::move(done)](const services::Answer& a) {
    const auto* bytes = a.get<services::Bytes>();
    // Success without data is how a never written slot is reported, and the cloud check uploads on
    // it. An answer with a good status but no bytes is therefore turned into a failure.
    if (!bytes) return done(cloudStatusOf(a).success ? CloudStatus{false, "bad answer"} : cloudStatusOf(a), std::nullopt);
    // Nothing shorter than two bytes is ever written, so empty means never written.
    if (bytes->empty()) return done(cloudStatusOf(a), std::nullopt);
    done(cloudStatusOf(a), std::vector<std::uint8_t>(bytes->begin(), bytes->end()));
  });
}

void CloudSlotAdapter::commit(const std::string& description, std::vector<std::uint8_t> bytes, CommitDone done) {
  services::Client* c = slotClient();
  if (!c) return done(kNoClient, description_);
  if (!opened_) return done(kNoSlotOpen, description_);
  c->commitSlot(*opened_, services::Bytes(bytes.begin(), bytes.end()), this,
                [this, description, done = std::move(done)](const services::Answer& a) {
                  // Changed only by a successful write, so after a failed one the caller is given
                  // the earlier description.
                  if (a.ok()) description_ = description;
                  done(cloudStatusOf(a), description_);
                });
}

void CloudSlotAdapter::showPicker(const std::string& title, int maxGames, PickDone done) {
  services::Client* c = slotClient();
  if (!c) return done(false, kNoClient.name);
  // The player's saved games first, then the game's own picker screen on them.
  Ref<CloudSlotAdapter> self(this);
  c->listSlots(this, [self, title, maxGames, done = std::move(done)](const services::Answer& a) {
    const auto* slots = a.get<std::vector<services::SlotInfo>>();
    if (!slots) return done(false, std::string(services::statusName(a.status)));
    // The screen hands the pick callback back as `again`, so the picker shown after a delete still
    // answers the original request. The adapter may be gone by the time the player presses DELETE,
    // hence the test of self.
    SavePickerOverlay::open(title, *slots, maxGames, done, [self, title, maxGames](const std::string& name, PickDone again) {
      if (self) self->deleteThenPick(name, title, maxGames, std::move(again));
    });
  });
}

void CloudSlotAdapter::deleteThenPick(const std::string& name, const std::string& title, int maxGames, PickDone done) {
  services::Client* c = slotClient();
  if (!c) return done(false, kNoClient.name);
  if (opened_ && *opened_ == name) opened_.reset();  // reads and writes no longer go to a deleted slot
  c->deleteSlot(name, this, [this, name, title, maxGames, done = std::move(done)](const services::Answer& a) {
    // A failed delete is only logged. The picker comes back either way and asks the client for a
    // new list, so it shows what is really left.
    if (!a.ok()) log::info("cloud", "the saved game " + name + " was not deleted: " + std::string(services::statusName(a.status)));
    showPicker(title, maxGames, done);
  });
}

}  // namespace zuvo
