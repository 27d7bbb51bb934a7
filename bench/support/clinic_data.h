#pragma once

#include "tests/support/temp_home.h"

#include <QDate>
#include <memory>

// What a generated clinic holds.
struct ClinicDataPlan {
    int owners = 500;                  // each with one or two pets; a family name every 400 owners
    QDate month = QDate(2024, 3, 1);   // the busy month
    int reservations_per_month = 300;  // in every month of its year
    int reservation_years = 1;         // and of the years before it
    int memos = 31;                    // day memos of the busy month, one a day
    int cage_uses = 20;                // ending in the busy month, a quarter of them ended
    int schedules = 20;                // in schedules, around the busy month
    int holiday_rules = 20;            // in holidays, of every shape
    int busy_pet_reservations = 0;     // more rows of one pet (Busy_Pet_*), over the reservation years
    int detail_lines = 0;              // bill lines, as many in each of the ten years up to the busy month's
    int receipt_files = 0;             // receipt picture files of the busy year (names only)
};

// The clinic at the scale of the speed targets: 20,000 owners with 30,000
// pets and 300,000 reservations over five years.
ClinicDataPlan Clinic_Scale_Plan();
// The plan of a clinic of that many owners, as the growth benchmarks use it:
// 15 reservations per owner over five years (5,000 a month at 20,000 owners).
ClinicDataPlan Clinic_Plan_Of_Size(int owners);

// A program folder with an open clinic database filled by the plan, and the
// schedule and holiday tables filled in memory. Everything goes with it.
class ClinicData {
public:
    explicit ClinicData(const ClinicDataPlan& plan = {});
    const ClinicDataPlan& plan() const { return plan_; }
    // The clinic database file.
    QString db_file() const;

    // The family name of an owner: owners i and i + 400 share one.
    static QString Family_Name(int owner);
    // The pet of busy_pet_reservations: the first pet of the first owner.
    static QString Busy_Pet_Tel();
    static QString Busy_Pet_Name();

private:
    ClinicDataPlan plan_;
    std::unique_ptr<TempHome> home_;
};
