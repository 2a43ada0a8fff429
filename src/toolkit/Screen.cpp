#include "toolkit/Screen.h"

template class View<WidgetLayer>;
template class View<Layout>;
template class View<Widget>;
