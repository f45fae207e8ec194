CREATE OR ALTER EXCEPTION NAO_ACHOU_CODMAT 'Exceção Materiais01: Código do Material não cadastrado !'
