// The CPU time a browser has used: its process and every process under it (renderers, the GPU
// process, zygotes), from /proc.
import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';

const ticksPerSecond = Number(execFileSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }));

function Processes() {
  const processes = [];
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) {
      continue;
    }
    try {
      // The command name in parentheses may hold spaces: the fields after it are counted from ')'.
      const stat = readFileSync(`/proc/${name}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      processes.push({ pid: Number(name), parent: Number(fields[1]), ticks: Number(fields[11]) + Number(fields[12]) });
    } catch {
      // The process ended meanwhile.
    }
  }
  return processes;
}

// The processes this one has started, by id.
export function ChildPids() {
  return new Set(Processes().filter((entry) => entry.parent === process.pid).map((entry) => entry.pid));
}

// User and system time of `pid` and its descendants, in milliseconds.
export function TreeCpuMs(pid) {
  const processes = Processes();
  const inTree = new Set([pid]);
  for (let grew = true; grew;) {
    grew = false;
    for (const entry of processes) {
      if (!inTree.has(entry.pid) && inTree.has(entry.parent)) {
        inTree.add(entry.pid);
        grew = true;
      }
    }
  }
  const ticks = processes.filter((entry) => inTree.has(entry.pid)).reduce((sum, entry) => sum + entry.ticks, 0);
  return (ticks * 1000) / ticksPerSecond;
}
