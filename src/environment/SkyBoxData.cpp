#include "environment/SkyBoxData.h"
