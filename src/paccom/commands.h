#pragma once

// Every command. All are used alike: `SC_PARAM_ECS::build(store)`, `SC_PARAM_Z::build(store, number)`.

#include "paccom/commands/factory.h"
#include "paccom/commands/installer.h"
#include "paccom/commands/maintenance.h"
#include "paccom/commands/self_update.h"
#include "paccom/commands/status.h"
#include "paccom/commands/user.h"
