// The select lists the novelty forms look codes up in: XPER:SLCESV, the
// combinations of administrator, branch and service (by administrator, by
// service or by branch, one tab each), and XPER:SLCNPS, the novelty codes the
// service in the SER buffer allows.
//
//   SER.Clear();  SER.SERVICIO = NVS.SERVICIO;  SER.TryFetch(SER.SERLLAVE);
//   GLOBALREQUEST = kSelectRecord;
//   XPER_SLCNPS();
//   if (GLOBALRESPONSE == kRequestCompleted) NVS.COD_NOVEDAD = NPS.COD_NOVEDAD;   // NPS and SNV hold the row
//
//   GLOBALREQUEST = kSelectRecord;
//   XPER_SLCESV();                      // on 1: ESV, ESS, SUC and SER hold the chosen row
#pragma once

namespace kper {

void XPER_SLCESV();
void XPER_SLCNPS();

}  // namespace kper
