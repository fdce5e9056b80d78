/*
 * Sorts the screen's contents by view: show sets the objects' active flags once, while arrange and
 * draw test the view at each call.
 */
#include "composer/stage.h"

namespace zemblo {

rt::Object& Stage::enlist(ViewSet views, rt::Object& object) {
    object.active = views.contains(shown_);
    objects_.push_back({views, &object});
    return object;
}

void Stage::remove(rt::Object& object) {
    object.active = false;
    // Once off the list, the object can't be switched on again by show.
    std::erase_if(objects_, [&](const auto& entry) { return entry.item == &object; });
}

void Stage::paint(ViewSet views, const rt::Sprite& sprite) {
    paint(views, [sprite](rt::DisplayList& list) { list.draw(sprite); });
}

void Stage::show(View view) {
    shown_ = view;
    for (const auto& [views, object] : objects_) {
        // Under the working overlay, whatever was active stays so; the next ordinary view sets
        // every flag afresh.
        object->active = views.contains(view) || (view == View::working && object->active);
    }
}

void Stage::arrange() const {
    for (const auto& [views, arrange] : arrangers_) {
        if (views.contains(shown_)) arrange();
    }
}

void Stage::draw(rt::DisplayList& list) const {
    for (const auto& [views, painter] : painters_) {
        if (views.contains(shown_)) painter(list);
    }
}

}  // namespace zemblo
