#include "skin/startup.h"

#include "imaging/rd_timer.h"
#include "skin/controls/rd_image.h"
#include "skin/controls/rd_paint_box.h"
#include "skin/controls/rd_panel.h"
#include "skin/window/form_skin.h"
#include "ui/class_registry.h"

namespace vexo {

TSkinStartup::TSkinStartup() {
    TClassRegistry& classes = ComponentClasses();
    classes.Add<TRdFormSkin>(L"TRdFormSkin");
    classes.Add<TRdImage>(L"TRdImage");
    classes.Add<TRdPaintBox>(L"TRdPaintBox");
    classes.Add<TRdPanel>(L"TRdPanel");
    classes.Add<TRdTimer>(L"TRdTimer");
}

} // namespace vexo
