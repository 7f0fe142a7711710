#!/usr/bin/env python3
"""A small job scheduler: jobs with dependencies, retries and a
thread pool.

Jobs are plain callables; the scheduler runs each once all the jobs it
depends on have finished.
"""
from __future__ import annotations

import logging
import threading
import time
from concurrent.futures import Future, ThreadPoolExecutor
from dataclasses import dataclass, field
from typing import Callable, Dict, Iterable, List, Optional

log = logging.getLogger(__name__)

DEFAULT_RETRIES = 2
BACKOFF = {
    "none": lambda attempt: 0.0,
    "linear": lambda attempt: 0.5 * attempt,
    "exponential": lambda attempt: 0.25 * (2 ** attempt),
}


class CycleError(Exception):
    """Raised when the dependencies of the jobs form a cycle."""


@dataclass
class Job:
    name: str
    action: Callable[[], object]
    after: List[str] = field(default_factory=list)
    retries: int = DEFAULT_RETRIES
    backoff: str = "linear"

    def delay(self, attempt: int) -> float:
        return BACKOFF[self.backoff](attempt)


@dataclass
class Outcome:
    job: str
    ok: bool
    attempts: int
    result: object = None
    error: Optional[BaseException] = None


def order(jobs: Iterable[Job]) -> List[Job]:
    """Sorts the jobs so that each comes after the jobs it needs.

    Uses depth-first search; raises CycleError naming one job of the
    cycle.
    """
    by_name = {job.name: job for job in jobs}
    done: Dict[str, bool] = {}
    out: List[Job] = []

    def visit(name: str, path: tuple) -> None:
        if done.get(name):
            return
        if name in path:
            raise CycleError(
                "cycle through " + " -> ".join(path + (name,))
            )
        for need in by_name[name].after:
            if need not in by_name:
                raise KeyError(f"{name} needs unknown job {need}")
            visit(need, path + (name,))
        done[name] = True
        out.append(by_name[name])

    for name in sorted(by_name):
        visit(name, ())
    return out


class Scheduler:
    def __init__(self, workers: int = 4,
                 clock: Callable[[], float] = time.monotonic):
        self.pool = ThreadPoolExecutor(max_workers=workers,
                                       thread_name_prefix="job")
        self.clock = clock
        self.lock = threading.Lock()
        self.outcomes: Dict[str, Outcome] = {}

    def _attempt(self, job: Job) -> Outcome:
        attempt = 0
        while True:
            attempt += 1
            try:
                result = job.action()
            except Exception as err:  # a job may fail in any way
                if attempt > job.retries:
                    log.warning("%s failed after %d attempts: %s",
                                job.name, attempt, err)
                    return Outcome(job.name, False, attempt, error=err)
                time.sleep(job.delay(attempt))
            else:
                return Outcome(job.name, True, attempt, result=result)

    def run(self, jobs: Iterable[Job]) -> Dict[str, Outcome]:
        futures: Dict[str, Future] = {}
        started = self.clock()
        for job in order(jobs):
            needs = [futures[n] for n in job.after]

            def start(job=job, needs=needs):
                for need in needs:
                    if not need.result().ok:
                        return Outcome(job.name, False, 0,
                                       error=RuntimeError("dependency failed"))
                return self._attempt(job)

            futures[job.name] = self.pool.submit(start)
        for name, future in futures.items():
            outcome = future.result()
            with self.lock:
                self.outcomes[name] = outcome
        log.info("%d jobs in %.1f s", len(futures),
                 self.clock() - started)
        return dict(self.outcomes)

    def close(self) -> None:
        self.pool.shutdown(wait=True)

    def __enter__(self) -> "Scheduler":
        return self

    def __exit__(self, *exc) -> None:
        self.close()


def report(outcomes: Dict[str, Outcome]) -> str:
    lines = []
    for name, outcome in sorted(outcomes.items()):
        status = "ok" if outcome.ok else "FAILED"
        lines.append(f"{name:<20} {status:>6} "
                     f"{outcome.attempts} attempt(s)")
    return "\n".join(lines)


class CronSpec:
    """When a job runs again: a five-field cron line, minute first.

    Only numbers, lists, ranges and steps are understood; names of
    months and days are not.
    """

    FIELDS = (("minute", 0, 59), ("hour", 0, 23), ("day", 1, 31),
              ("month", 1, 12), ("weekday", 0, 6))

    def __init__(self, line: str) -> None:
        parts = line.split()
        if len(parts) != len(self.FIELDS):
            raise ValueError(f"a cron line has {len(self.FIELDS)} fields: "
                             f"{line!r}")
        self.allowed = {}
        for text, (name, low, high) in zip(parts, self.FIELDS):
            self.allowed[name] = self._parse(text, low, high)

    @staticmethod
    def _parse(text: str, low: int, high: int) -> frozenset:
        values = set()
        for item in text.split(","):
            step = 1
            if "/" in item:
                item, step_text = item.split("/", 1)
                step = int(step_text)
            if item == "*":
                start, stop = low, high
            elif "-" in item:
                start, stop = (int(v) for v in item.split("-", 1))
            else:
                start = stop = int(item)
            if not low <= start <= stop <= high:
                raise ValueError(f"{item} is outside {low}-{high}")
            values.update(range(start, stop + 1, step))
        return frozenset(values)

    def matches(self, moment: time.struct_time) -> bool:
        checks = {
            "minute": moment.tm_min,
            "hour": moment.tm_hour,
            "day": moment.tm_mday,
            "month": moment.tm_mon,
            "weekday": (moment.tm_wday + 1) % 7,
        }
        return all(value in self.allowed[name]
                   for name, value in checks.items())


def every(spec: str, job_factory: Callable[[], Job],
          *, until: Optional[float] = None,
          clock: Callable[[], float] = time.time) -> Iterable[Job]:
    """Yields a fresh job each minute the cron spec matches.

    The generator sleeps between minutes; it stops at `until`, or
    never when that is None.
    """
    cron = CronSpec(spec)
    last_minute = None

    def wait_for_next_minute() -> float:
        now = clock()
        time.sleep(60 - now % 60)
        return clock()

    while until is None or clock() < until:
        now = wait_for_next_minute()
        minute = int(now // 60)
        if minute == last_minute:
            continue
        last_minute = minute
        if cron.matches(time.localtime(now)):
            job = job_factory()
            log.debug("cron %s started %s", spec, job.name)
            yield job


def load_jobs(path: str) -> List[Job]:
    """Reads job lines of the form `name: module.function [after a b]`."""
    import importlib

    jobs = []
    with open(path, encoding="utf-8") as lines:
        for number, line in enumerate(lines, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            try:
                name, rest = (part.strip() for part in line.split(":", 1))
                target, _, after = rest.partition(" after ")
                module_name, _, function_name = target.rpartition(".")
                function = getattr(importlib.import_module(module_name),
                                   function_name)
            except (ValueError, ImportError, AttributeError) as error:
                raise ValueError(f"{path}:{number}: {error}") from error
            else:
                jobs.append(Job(name, function, after=after.split()))
            finally:
                log.debug("read job line %d", number)
    return jobs


if __name__ == "__main__":
    logging.basicConfig(level=logging.INFO)
    jobs = [
        Job("fetch", lambda: "data"),
        Job("parse", lambda: 42, after=["fetch"]),
        Job("index", lambda: None, after=["parse"],
            retries=0),
        Job("mail", lambda: print("sent"), after=["index", "parse"]),
    ]
    with Scheduler(workers=2) as scheduler:
        print(report(scheduler.run(jobs)))
