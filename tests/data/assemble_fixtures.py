#!/usr/bin/env python3
"""Assembles the binary fixtures of this folder from the record layouts, field by field.

Run it by hand after changing a fixture; the tests read the .bin and .kav files it writes.
Every file is little-endian: tagged records of a tag byte, a 16-bit payload length, the payload.
"""
import struct
from pathlib import Path

HERE = Path(__file__).resolve().parent


def record(tag, payload):
    return tag.encode() + struct.pack('<H', len(payload)) + payload


def date(month, day, year):
    days_before = [0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334]
    leap_year = year % 4 == 0 and (year % 100 != 0 or year % 400 == 0)
    leap = 1 if leap_year and month > 2 else 0
    serial = year * 1000 + days_before[month - 1] + leap + day if 1 <= month <= 12 else 0
    return struct.pack('<ihhh', serial, month, day, year) + b'\0\0'


HEADER = record('H', b'CALC\x00\x2c\x20')


def loan(description=b'Car', length=None, figure_states=0x25, term_states=0x01, changed=1,
         needs_recalculation=0, solved=0, complete=1, loan_date=(1, 1, 1996),
         first_payment=(2, 1, 1996), amount=10000.0, rate=12.0, periodic=1.0, count=12.0,
         compounding_rate=1.0, compounding_periods=12.0, daily=0.03125, odd_days=0,
         compounding=4, frequency=3, payment=888.5, balloon=0.0, total_interest=0.0, years=1,
         months=0, days_per_year=365, rounding=0, amortization=0, odd_days_interest=0,
         date_format=2, payload_cut=None):
    body = struct.pack('<BBBBIHH', figure_states, term_states, changed, needs_recalculation,
                       solved, complete, 1)
    body += date(*loan_date) + date(*first_payment)
    body += struct.pack('<dddddd', amount, rate, periodic, count, compounding_rate,
                        compounding_periods)
    body += b'\0' * 8
    body += struct.pack('<d', daily)
    body += struct.pack('<iII', odd_days, compounding, frequency)
    body += struct.pack('<ddd', payment, balloon, total_interest)
    body += struct.pack('<hhiIIII', years, months, days_per_year, rounding, amortization,
                        odd_days_interest, date_format)
    assert len(body) == 160
    body += struct.pack('<H', len(description) if length is None else length) + description
    if payload_cut is not None:
        body = body[:payload_cut]
    return record('C', body)


def edit(late, scheduled, planned, kind, number, length=33):
    body = struct.pack('<dddBi', late, scheduled, planned, kind, number) + b'\0' * 4
    body = body.ljust(length, b'\0')[:length]
    return record('U', body)


def affordability(years=30, texts=(b'Car contract', b'Credit card', b'Personal loan'),
                  first_debt=250.0):
    body = struct.pack('<H', 1)
    body += struct.pack('<ddddddd', 3000.0, 2000.0, 5000.0, 0.28, 1400.0, 0.36, 1800.0)
    texts = list(texts) + [b''] * (9 - len(texts))
    body += b''.join(t.ljust(41, b'\0') for t in texts)
    body += struct.pack('<9d', first_debt, 250.0, 0, 0, 0, 0, 0, 0, 0)
    body += struct.pack('<dddddd', 500.0, 0.1, 1300.0, 1170.0, 123456.5, 9.0)
    body += struct.pack('<i', years)
    assert len(body) == 551
    return record('1', body)


def vulnerability():
    body = struct.pack('<H', 1)
    body += struct.pack('<ddd', 600.0, 2000.0, 0.3) + b'-'
    body += struct.pack('<ddd', 6000.0, 500.0, 12.0) + b'+'
    body += struct.pack('<d', 1000.0) + b'+'
    body += struct.pack('<i', 2)
    body += struct.pack('<ddd', 0.2, 12.0, 1000.0)
    assert len(body) == 89
    return record('2', body)


def last_files(names, next_slot, positions):
    body = struct.pack('<iiiii', len(names), next_slot, *positions)
    slots = names + [b''] * (3 - len(names))
    body += b''.join(s.ljust(260, b'\0') for s in slots)
    assert len(body) == 800
    return body


EDITS = edit(0.0, 888.5, 1777.0, 2, 3) + edit(5.0, 888.5, 888.5, 1, 5)

FIXTURES = {
    # A loan of 10,000 at 12 % over a year, solved for the payment, two edits, both worksheets.
    'loan_car.kav': HEADER + loan() + EDITS + affordability() + vulnerability(),
    'loan_only.kav': HEADER + loan(),
    'worksheets_only.kav': affordability() + vulnerability(),
    'edit_of_length_40.kav':
        HEADER + loan() + edit(1.0, 2.0, 3.0, 4, 9, length=40) + EDITS + affordability()
        + vulnerability(),
    'loan_record_short.kav': HEADER + loan(payload_cut=100) + affordability() + vulnerability(),
    'description_past_payload.kav': HEADER + loan(description=b'Boat', length=60)
        + affordability() + vulnerability(),
    'description_too_long.kav': HEADER + loan(description=b'D' * 50) + affordability()
        + vulnerability(),
    'loan_bad_values.kav': HEADER + loan(
        compounding=9, frequency=8, amortization=2, rounding=5, odd_days_interest=3,
        days_per_year=300, loan_date=(13, 1, 1996), first_payment=(2, 30, 1996),
        amount=float('nan'), rate=float('inf'), date_format=200) + affordability()
        + vulnerability(),
    'unexpected_record.kav': HEADER + loan() + record('X', b'???') + affordability()
        + vulnerability(),
    # A record of a kind this version does not know, after every one it knows, as a later
    # version might add one (prepaid charges, a double): read, but not stepped over in silence.
    'record_after_the_worksheets.kav': HEADER + loan() + affordability() + vulnerability()
        + record('P', struct.pack('<d', 250.0)),
    'worksheet_years_overflow.kav': HEADER + loan() + affordability(years=1342177280)
        + vulnerability(),
    # Texts as the original program wrote them, in code page 437: "Grüße an Müller", "für",
    # and 40 u-umlauts, 80 bytes in UTF-8.
    'texts_cp437.kav': HEADER + loan(description=b'Gr\x81\xe1e an M\x81ller')
        + affordability(texts=[b'Kreditkarte f\x81r Auto', b'\x81' * 40]) + vulnerability(),
    'texts_utf8.kav': HEADER + loan(description='Grüße an Müller'.encode())
        + affordability(texts=['Kreditkarte für Auto'.encode(), 'ü'.encode() * 20])
        + vulnerability(),
    # 41 bytes of UTF-8: one more than a description holds, ending in a two-byte character.
    'texts_utf8_past_40.kav': HEADER + loan(description=b'a' * 39 + 'ü'.encode())
        + affordability() + vulnerability(),
    # Escape sequences that retitle the terminal, clear it, and a C1 control (CSI).
    'texts_controls.kav': HEADER + loan(description=b'a\x1b]0;owned\x07b\xc2\x9b')
        + affordability(texts=[b'\x1b[2Jcard\r\n']) + vulnerability(),
    # An incomplete loan (no rate) keeps the derived values it was stored with, but not a payment
    # count that no term gives: that is damage.
    'payment_count_huge.kav': HEADER + loan(figure_states=0x01, complete=0, count=-2.68e154)
        + affordability() + vulnerability(),
    # Solved and current as stored, dated on the last day of the calendar: its first payment
    # falls in the year 10000.
    'loan_past_9999.kav': HEADER + loan(loan_date=(12, 31, 9999), first_payment=(1, 31, 10000))
        + affordability() + vulnerability(),
    # Figures that no field takes and no solve gives: an amount, a debt payment, and a total
    # interest below 0 at a rate and an amount of no sign (shown as "-0.00").
    'amount_out_of_range.kav': HEADER + loan(amount=-5.49e303) + affordability() + vulnerability(),
    'debt_payment_out_of_range.kav': HEADER + loan() + affordability(first_debt=-5.49e303)
        + vulnerability(),
    'total_interest_below_zero.kav': HEADER + loan(total_interest=-0.001) + affordability()
        + vulnerability(),
    'last_files_two.bin': last_files([b'/loans/a', b'/loans/car'], 2, (1, 0, -1)),
}

# Seeds of the profile-records fuzz target: the byte that selects the entry, then its value.
PROFILE_SEEDS = {
    'last_files.bin': b'\x00' + last_files([b'/loans/a', b'/loans/car'], 2, (1, 0, -1)),
    'printer_info.bin': b'\x01' + b'PDF'.ljust(13, b'\0') + b'PDF'.ljust(9, b'\0')
        + b'PDF'.ljust(32, b'\0') + b'\0\0' + struct.pack('<i', 32),
    'driver_data.bin': b'\x02' + struct.pack('<8i', 32, 1, 595, 842, 0, 0, 1, 300),
    'methods.bin': b'\x03' + b'Monthly\0' + bytes([0, 4, 3, 0, 0, 2, 0, 0])
        + struct.pack('<i', 365),
    'print_format.bin': b'\x04' + bytes([2, 0, 0, 0]) + struct.pack('<i', 8),
    'print_setup.bin': b'\x05' + struct.pack('<BBhhh', 1, 0, 1, 58, 0)
        + b'\x1b(s17H'.ljust(26, b'\0'),
    'files.bin': b'\x06' + b'/home/ana/loans\0',
}

if __name__ == '__main__':
    for name, data in FIXTURES.items():
        (HERE / name).write_bytes(data)
    (HERE / 'profile_records').mkdir(exist_ok=True)
    for name, data in PROFILE_SEEDS.items():
        (HERE / 'profile_records' / name).write_bytes(data)
