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

return Inventory
