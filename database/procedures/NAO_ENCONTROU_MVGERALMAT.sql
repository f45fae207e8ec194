CREATE OR ALTER EXCEPTION NAO_ENCONTROU_MVGERALMAT 'Exceção MvGeralMat01: Não encontrou a movimentação na MvGeralMat !'
