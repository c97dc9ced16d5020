// Every table of the suite that the module declares: including this header
// registers them all (the schema creation and start-up rely on it).
#pragma once

#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/hsl.h"
#include "platform/suite/tables/system_tables.h"
#include "platform/suite/tables/work_tables.h"
#include "platform/suite/tables/liquidation_tables.h"
#include "platform/suite/tables/structure.h"
#include "platform/suite/tables/tnm.h"
#include "platform/suite/tables/security_tables.h"
#include "platform/suite/tables/catalogs.h"
#include "platform/suite/tables/pfs.h"
#include "platform/suite/tables/salary_catalogs.h"
#include "platform/suite/tables/agreements.h"
#include "platform/suite/tables/ese.h"
#include "platform/suite/tables/pro.h"
#include "platform/suite/tables/employee_records.h"
#include "platform/suite/tables/hierarchy.h"
#include "platform/suite/tables/rru.h"
#include "platform/suite/tables/cia.h"
#include "platform/suite/tables/documents.h"
