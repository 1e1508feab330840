/*
 * Shows and hides an icon by switching its whole game object active or inactive.
 */
#include "ui/framework/widgets/currency_3d.h"

#include "platform/engine/game_object.h"

namespace framework::widgets {

void Currency3D::Show() { GetGameObject().SetActive(true); }

void Currency3D::Hide() { GetGameObject().SetActive(false); }

}  // namespace framework::widgets
