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
