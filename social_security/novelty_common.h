// What every novelty the module generates by itself shares, whatever its
// kind: the affiliation part (the period and the affiliation's key and
// attributes), the employee snapshot copied right before the add, and the add
// itself. Every generator (the affiliation form, the novelty-date window, the
// state-change window's re-entry and retirement) builds its rows this way:
//
//   NVS.Clear();
//   FillNoveltyAffiliationPart();       // ANO, MES from GLO; EMP_SS ... EMPLEADO from the ESE buffer
//   NVS.COD_NOVEDAD = PSS.NOVED_ING;  NVS.F_INI = ...;  NVS.DIAS = ...;   // the generator's own fields
//   NVS.CODIGO_CT = ESE.CODIGO_CT;  NVS.SAL_FIJO = ESE.SAL_FIJO;
//   FillNoveltyCommonFields();          // the snapshot of EMP, GLO.USUARIO and the CAT row
//   if (AddNovelty() != 0) return;      // refused: the program was stopped ("ERROR 90 NVS...")
//
// A generator that adds several rows in a row (the additional periods) sets
// its own fields again and repeats the last two steps on the same buffer.
#pragma once

namespace kper {

namespace data {
class TableBuffer;
}

// The period and the affiliation: NVS.ANO and NVS.MES := GLO.ANO and GLO.MES;
// NVS.EMP_SS, SUCURSAL, SERVICIO, DOCTO_IDENT and EMPLEADO := those of the
// affiliation in the ESE buffer. A generator that reports in another period
// sets ANO and MES again afterwards.
void FillNoveltyAffiliationPart();

// The employee snapshot alone, as the novelty forms prime a new row: the
// fields FillNoveltyCommonFields copies from EMP and GLO.USUARIO, not the
// period row's.
void FillNoveltyEmployeeSnapshot();

// FillNoveltyCommonFields, also called CopiarEmpleadoNVS: the employee
// snapshot of the NVS buffer, copied from the employee in the EMP buffer (his
// payroll type and class, labour and union relations, group, subgroup, area,
// oficio, department, cost centre, compensation fund, location, level,
// section, company branch, employee class, division, subdivision, project,
// product, contract type, contributor type and contract number), the user
// (GLO.USUARIO, not KVF.USUARIO) and the period row in the CAT buffer
// (NVS.IDPERIODO := CAT.IDPERIODO, NVS.TIPO_PLANILLA := CAT.TIPO_PLANILLA).
// Each value as it stands, cut to its field, a blank one stored blank; the
// rest of the buffer is left alone. It reads and writes no table.
void FillNoveltyCommonFields();
inline void CopiarEmpleadoNVS() { FillNoveltyCommonFields(); }

// Adds the NVS buffer as a new row (NVS.CNSNVS is the database's number for
// it afterwards). Answers 0; a refused add stops the program with "ERROR ",
// the error code, a blank, the table's name and the error's text (the
// driver's after a blank when it refused the statement), and answers the
// error code when the clerk carries on: the caller's transaction then rolls
// back what the cascade wrote.
[[nodiscard]] int AddNovelty();

// The same stop for any refused write of a generator's cascade (the
// affiliation it ends or changes): stops with that text for `table`, and
// answers its error code when the clerk carries on.
int StopOnFailedWrite(const data::TableBuffer& table);

}  // namespace kper
