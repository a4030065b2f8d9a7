#include "calculators/EstimatedClosingCosts.h"
#include "workspace/HeldValues.h"
#include "workspace/SilentUi.h"
#include "workspace/Workspace.h"

#include <benchmark/benchmark.h>

namespace {

using namespace kelvarin;


// Leaving a field of the closing costs page: one CalcECC over the sample values, qualifying
// from income (the mode with two loan solutions), the Truth in Lending figures included (a
// 360-month schedule and the APR). Budget: 60 microseconds.
void CalcECCQualifyingFromIncome(benchmark::State& state) {
    workspace::Workspace ws;
    workspace::SilentUi ui;
    workspace::HeldValues held;
    calculators::EstimatedClosingCosts page({ws, ui, held});
    ws.state().ValueSet = 1;
    page.ResetEstimatedClosingCosts();
    for (auto _ : state) {
        page.CalcECC();
        benchmark::DoNotOptimize(ws.field("edtEccCCashRequiredToClose").text().data());
        benchmark::DoNotOptimize(ws.field("edtAPR").text().data());
    }
}
BENCHMARK(CalcECCQualifyingFromIncome)->Unit(benchmark::kMicrosecond);

// A typed loan amount with PMI: one loan payment, the premium looked up twice.
void CalcECCTypedLoan(benchmark::State& state) {
    workspace::Workspace ws;
    workspace::SilentUi ui;
    workspace::HeldValues held;
    calculators::EstimatedClosingCosts page({ws, ui, held});
    ws.state().ValueSet = 1;
    page.ResetEstimatedClosingCosts();
    page.btnUnlockDownPaymentClick();
    page.btnUnlockLoanAmountClick();
    ws.field("edtEccCLoanAmount").writeFloat(190000);
    ws.field("edtEccCDownPayment").writeFloat(10000);
    for (auto _ : state) {
        page.CalcECC();
        benchmark::DoNotOptimize(ws.field("edtEccCCashRequiredToClose").text().data());
    }
}
BENCHMARK(CalcECCTypedLoan)->Unit(benchmark::kMicrosecond);

// 10 % down: the PMI is part of 115 of the payments, so they are not all equal.
void CalcECCWithPmiPayments(benchmark::State& state) {
    workspace::Workspace ws;
    workspace::SilentUi ui;
    workspace::HeldValues held;
    calculators::EstimatedClosingCosts page({ws, ui, held});
    ws.state().ValueSet = 1;
    page.ResetEstimatedClosingCosts();
    ws.field("edtEccDownPaymentPercent").writeFloat(10);
    for (auto _ : state) {
        page.CalcECC();
        benchmark::DoNotOptimize(ws.field("edtAPR").text().data());
    }
}
BENCHMARK(CalcECCWithPmiPayments)->Unit(benchmark::kMicrosecond);

}  // namespace
