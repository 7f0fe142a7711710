-- inventory.lua - a player's inventory for a small game: slots, stacking
-- and saving to a plain table.

local Inventory = {}
Inventory.__index = Inventory

local MAX_STACK = 99

--[[
Items are tables { id = "potion", count = 3 }. A slot holds at most one
kind of item, up to MAX_STACK of it.
]]

function Inventory.new(slots)
  local self = setmetatable({}, Inventory)
  self.slots = {}
  self.size = slots or 20
  return self
end

local function fits(slot, id)
  return slot == nil or (slot.id == id and slot.count < MAX_STACK)
end

-- Adds count items; returns how many did not fit.
function Inventory:add(id, count)
  for i = 1, self.size do
    if count == 0 then
      break
    end
    local slot = self.slots[i]
    if fits(slot, id) then
      if slot == nil then
        slot = { id = id, count = 0 }
        self.slots[i] = slot
      end
      local room = MAX_STACK - slot.count
      local taken = math.min(room, count)
      slot.count = slot.count + taken
      count = count - taken
    end
  end
  return count
end

function Inventory:remove(id, count)
  local have = self:count(id)
  if have < count then
    return false, string.format("only %d %s", have, id)
  end
  for i = self.size, 1, -1 do
    local slot = self.slots[i]
    if slot and slot.id == id then
      local taken = math.min(slot.count, count)
      slot.count = slot.count - taken
      count = count - taken
      if slot.count == 0 then
        self.slots[i] = nil
      end
    end
  end
  return true
end

function Inventory:count(id)
  local total = 0
  for _, slot in pairs(self.slots) do
    if slot.id == id then
      total = total + slot.count
    end
  end
  return total
end

function Inventory:save()
  local out = { size = self.size, slots = {} }
  for i, slot in pairs(self.slots) do
    out.slots[#out.slots + 1] = { i, slot.id, slot.count }
  end
  table.sort(out.slots, function(a, b)
    return a[1] < b[1]
  end)
  return out
end

function Inventory.load(data)
  local inv = Inventory.new(data.size)
  for _, entry in ipairs(data.slots) do
    local index, id, count = entry[1], entry[2], entry[3]
    inv.slots[index] = { id = id, count = count }
  end
  return inv
end

-- What each recipe takes and gives; the order of the inputs does not matter.
local RECIPES = {
  elixir = {
    inputs = { potion = 2, herb = 1 },
    output = { id = "elixir", count = 1 },
  },
  arrows = {
    inputs = { stick = 1, flint = 1, feather = 2 },
    output = { id = "arrow", count = 8 },
  },
}

local HELP = [[
craft NAME   make one NAME from what the inventory holds
list         show every slot
sort         stack equal items and order them by name
]]

-- Every input of the recipe in the amount it needs, or the first one missing.
local function missing(inv, recipe)
  for id, needed in pairs(recipe.inputs) do
    if inv:count(id) < needed then
      return id, needed - inv:count(id)
    end
  end
  return nil
end

function Inventory:craft(name)
  local recipe = RECIPES[name]
  if not recipe then
    return false, "no recipe for " .. name
  end
  local id, short = missing(self, recipe)
  if id then
    return false, string.format("%d more %s needed", short, id)
  end
  for input, needed in pairs(recipe.inputs) do
    assert(self:remove(input, needed))
  end
  local left = self:add(recipe.output.id, recipe.output.count)
  if left > 0 then
    -- No room for all of it: give the inputs back rather than lose them.
    self:remove(recipe.output.id, recipe.output.count - left)
    for input, needed in pairs(recipe.inputs) do
      self:add(input, needed)
    end
    return false, "no room for " .. recipe.output.id
  end
  return true
end

-- Stacks equal items into as few slots as they fit in, ordered by id.
function Inventory:sort()
  local totals, ids = {}, {}
  for _, slot in pairs(self.slots) do
    if not totals[slot.id] then
      ids[#ids + 1] = slot.id
      totals[slot.id] = 0
    end
    totals[slot.id] = totals[slot.id] + slot.count
  end
  table.sort(ids)
  self.slots = {}
  local i = 1
  for _, id in ipairs(ids) do
    local count = totals[id]
    while count > 0 and i <= self.size do
      local taken = math.min(count, MAX_STACK)
      self.slots[i] = { id = id, count = taken }
      count = count - taken
      i = i + 1
    end
  end
end

function Inventory:list()
  local lines = {}
  for i = 1, self.size do
    local slot = self.slots[i]
    if slot then
      lines[#lines + 1] = string.format("%2d  %-10s %3d", i, slot.id, slot.count)
    end
  end
  return table.concat(lines, "\n")
end

-- Runs one command line; unknown commands print the help text.
function Inventory:command(line)
  local verb, rest = line:match("^(%S+)%s*(.*)$")
  if verb == "craft" then
    local ok, why = self:craft(rest)
    return ok and ("made " .. rest) or why
  elseif verb == "list" then
    return self:list()
  elseif verb == "sort" then
    self:sort()
    return "sorted"
  else
    return HELP
  end
end

-- Reads commands until "quit", one a line.
function Inventory:repl(input, output)
  repeat
    output:write("> ")
    local line = input:read("l")
    if line == nil then
      break
    end
    if line ~= "" and line ~= "quit" then
      output:write(self:command(line), "\n")
    end
  until line == "quit"
end

return Inventory
