"""mevrolt-calc --format csv read back by Python's csv module: every record
has the texts of the result document that --format json gives for the same
request, and plain numbers that are exactly its figures.

Usage: csv_readback.py PATH-TO-MEVROLT-CALC
"""
import csv
import io
import json
import subprocess
import sys
import unittest

CALC = None

# Each request also turns on something the CSV must carry through: figures
# with grouping commas, a model text with a colon, cameras left out, the
# disk for a number of days, no camera counted, quotes and a comma typed
# into the custom size.
REQUESTS = {
    "defaults": [],
    "HD model, cameras changed, days": ["--model", "Travik16", "--channels", "8", "--camera", "3:resolution=720P,fps=7.5",
                                        "--camera", "5:off", "--audio", "OFF", "--days", "30"],
    "no camera counted": ["--channels", "4"] + [a for n in range(1, 5) for a in ("--camera", f"{n}:off")],
    "quotes and a comma in the typed size": ["--custom-gb", '1500 "x", y', "--motion", "Low"],
}

MB = 2.0 ** 20
GB = 2.0 ** 30


def run(args):
    done = subprocess.run([CALC] + args, capture_output=True, check=False)
    if done.returncode != 0:
        raise AssertionError(f"{args}: exit {done.returncode}: {done.stderr.decode()}")
    return done.stdout


def plain(text):
    """A plain-number field: empty where the figure has no finite value."""
    return float("inf") if text == "" else float(text)


def figure(value):
    return float("inf") if isinstance(value, str) else value


class CsvReadBack(unittest.TestCase):
    def test_records_hold_the_result_documents_texts_and_figures(self):
        for name, args in REQUESTS.items():
            with self.subTest(name):
                raw = run(args + ["--format", "csv"])
                doc = json.loads(run(args + ["--format", "json"]))
                texts, estimate = doc["texts"], doc["estimate"]

                # RFC 4180: CRLF after every record, the last one included.
                self.assertTrue(raw.endswith(b"\r\n"))
                self.assertNotIn(b"\n", raw.replace(b"\r\n", b""))
                rows = list(csv.reader(io.StringIO(raw.decode("utf-8"), newline=""), strict=True))
                header, records = rows[0], [dict(zip(rows[0], r)) for r in rows[1:]]
                self.assertTrue(all(len(r) == len(header) for r in rows))

                shown = {"4": 4, "8": 8}.get(args[args.index("--channels") + 1] if "--channels" in args else "", 16)
                self.assertEqual([int(r["camera"]) for r in records], list(range(1, shown + 1)))
                for r in records:
                    i = int(r["camera"]) - 1
                    self.assertEqual(r["camera_text"], f"CAM {i + 1:02d}")
                    self.assertEqual(r["record"], "on" if doc["settings"]["cameras"][i]["enabled"] else "off")
                    self.assertEqual(r["mb_per_hour_text"], texts["hourTexts"][i])
                    self.assertEqual(r["gb_per_day_text"], texts["dayTexts"][i])
                    self.assertEqual(r["total_mb_per_hour_text"], texts["totalHourText"])
                    self.assertEqual(r["total_gb_per_day_text"], texts["totalDayText"])
                    self.assertEqual(r["hdd_size_text"], texts["hddSizeText"])
                    self.assertEqual(r["full_record_hours_text"], texts["fullRecordHoursText"])
                    self.assertEqual(r["full_record_days_text"], texts["fullRecordDaysText"])
                    self.assertEqual(float(r["mb_per_hour"]), estimate["bytesPerHour"][i] / MB)
                    self.assertEqual(float(r["gb_per_day"]), estimate["bytesPerDay"][i] / GB)
                    self.assertEqual(float(r["total_mb_per_hour"]), estimate["totalBytesPerHour"] / MB)
                    self.assertEqual(float(r["total_gb_per_day"]), estimate["totalBytesPerDay"] / GB)
                    self.assertEqual(float(r["hdd_size_gb"]), estimate["hddCapacityBytes"] / GB)
                    self.assertEqual(plain(r["full_record_hours"]), figure(estimate["fullRecordHours"]))
                    self.assertEqual(plain(r["full_record_days"]), figure(estimate["fullRecordDays"]))
                    if "diskForDays" in doc:
                        need = doc["diskForDays"]
                        self.assertEqual(float(r["days"]), need["days"])
                        self.assertEqual(float(r["disk_for_days_gb"]), need["gigabytes"])
                        self.assertEqual(float(r["disk_for_days_tb"]), need["terabytes"])
                    else:
                        self.assertNotIn("days", r)

    def test_camera_fields_are_the_lists_choices(self):
        args = REQUESTS["HD model, cameras changed, days"]
        records = list(csv.DictReader(io.StringIO(run(args + ["--format", "csv"]).decode("utf-8"), newline="")))
        by_camera = {r["camera"]: r for r in records}
        self.assertEqual((by_camera["3"]["resolution"], by_camera["3"]["fps"]), ("720P", "7.5"))
        self.assertEqual(by_camera["5"]["record"], "off")
        self.assertEqual({r["audio"] for r in records}, {"OFF"})
        self.assertEqual(by_camera["1"]["model"], by_camera["8"]["model"])
        self.assertIn("Travik16", by_camera["1"]["model"])
        self.assertEqual(records[0]["disk_for_days_gb_text"].count(","), 1)  # grouped, as the text report


if __name__ == "__main__":
    CALC = sys.argv.pop(1)
    unittest.main()
